#pragma once

namespace Vorne::Client {

// A member's name is also that of its view's class and of its template.

enum class ScreenType { SplashScreen, MainMenuScreen, GameplayScreen, LoadingScreen };

// The first five are the pages of the main menu, in order.
enum class PanelType {
  InventoryPanel,
  LeaderboardPanel,
  MainViewPanel,
  TeamsPanel,
  SettingsPanel,
  NoTeamPanel = 3001,
  MyTeamPanel = 3002
};

enum class PopupType {
  GeneralPopup,
  TaskPopup,
  ChangeNamePopup,
  RateUsPopup,
  RateUsFeedbackPopup,
  DayCompletedPopup,
  RefillPopup,
  ErrorPopup
};

enum class OverlayType {
  HeaderOverlay,
  CurrencyOverlay,
  TournamentsOverlay,
  ViewTeamOverlay,
  LoadingOverlay,
  FtueOverlay
};

const char* NameOf(ScreenType type);
const char* NameOf(PopupType type);
const char* NameOf(OverlayType type);

}  // namespace Vorne::Client

/*
 * Turns each kind's enum value into its name by using the value as an index.
 */
#include "frame/ui/view_types.h"

#include <array>

namespace Vorne::Client {

// The names must keep the order of the enumerators; PopupType::TaskPopup, value 1, picks the
// second name. A value beyond the array makes at() throw.
const char* NameOf(ScreenType type) {
  return std::array{"SplashScreen", "MainMenuScreen", "GameplayScreen", "LoadingScreen"}.at(
      std::size_t(type));
}

const char* NameOf(PopupType type) {
  return std::array{"GeneralPopup",        "TaskPopup",         "ChangeNamePopup", "RateUsPopup",
                    "RateUsFeedbackPopup", "DayCompletedPopup", "RefillPopup",     "ErrorPopup"}
      .at(std::size_t(type));
}

const char* NameOf(OverlayType type) {
  return std::array{"HeaderOverlay",   "CurrencyOverlay", "TournamentsOverlay",
                    "ViewTeamOverlay", "LoadingOverlay",  "FtueOverlay"}
      .at(std::size_t(type));
}

}  // namespace Vorne::Client

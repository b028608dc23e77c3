#include "frame/menu/main_view_panel.h"

#include <fmt/core.h>

#include "frame/menu/currency_overlay.h"
#include "frame/startup/data_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/game_system.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/areas/area_builder.h"
#include "gameplay/areas/task_popup.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/day/merge_system.h"
#include "kit/systems/custom_logger.h"
#include "services/attribution/analytic_constants.h"

namespace Vorne::Client {

void MainViewPanel::OnEnable() {
  MainMenuScreenBasePanel::OnEnable();
  ShowDay();
  rawImage->sprite = TextureSprite(GameCoordinator::Instance().gameSystem->areaBuilder->renderTexture);
}

void MainViewPanel::OnDisable() {
  GameCoordinator::Instance().UISystem->HideOverlay(OverlayType::CurrencyOverlay);
}

// The last day known tells the number at once, and the save, once read, tells it again; the board, which may
// be slow to answer or not answer at all, can only raise it.
Task<> MainViewPanel::ShowDay() {
  GameCoordinator& game = GameCoordinator::Instance();
  const auto showLast = [this](const DayRef& last) {
    ContText->SetActive(last && !last->isCompleted);
    if (last) ShowDayNumber(MergeSystem::NextDayNumber(*last));
  };
  try {
    showLast(game.mergeSystem->KnownLastDay());
    const DayRef last = co_await game.mergeSystem->GetLastDay();
    if (!IsAlive()) co_return;
    showLast(last);
    const int day = co_await game.mergeSystem->GetDayToPlay(last);
    if (IsAlive()) ShowDayNumber(day);
  } catch (const std::exception& error) {
    game.logger->Error("The home page could not read the day: " + Describe(error));
  }
}

void MainViewPanel::ShowDayNumber(int day) {
  currentDay = day;
  dayBtnText->SetText(fmt::format("DAY\n{0}", currentDay));
}

void MainViewPanel::OnFocus() {
  focused_ = true;
  ShowWalletBar();
  GameCoordinator::Instance().analytics->ScreenViewed(AnalyticConstants::MAINSCREEN);
  CustomEvents::Get().LobbyLoaded.Raise();
}

Task<> MainViewPanel::ShowWalletBar() {
  UISystem& ui = *GameCoordinator::Instance().UISystem;
  // After a glance at another page the last bar is still on its way out, and a new one would be refused.
  while (ui.IsHiding(OverlayType::CurrencyOverlay)) co_await NextFrame();
  if (!focused_) co_return;
  ui.ShowOverlay(OverlayType::CurrencyOverlay,
                 [](IOverlay& bar) { bar.As<CurrencyOverlay>().LieBeneathPopups(); });
}

void MainViewPanel::onPlayButtonClick() { GameCoordinator::Instance().mergeSystem->StartGame(); }

void MainViewPanel::OnTasksButtonClicked() {
  GameCoordinator::Instance().UISystem->ShowPopup(
      PopupType::TaskPopup, [](IPopup& popup) { popup.As<TaskPopup>().SetTitle("Sushi Place"); });
}

void MainViewPanel::onPopButtonClick() {
  GameCoordinator::Instance().UISystem->ShowOverlay(OverlayType::TournamentsOverlay);
}

}  // namespace Vorne::Client

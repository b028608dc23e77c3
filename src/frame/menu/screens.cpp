/*
 * Fills in the splash screen's version, lets instant screens come and go within the call, and
 * reports the gameplay screen when it opens.
 */
#include "frame/menu/screens.h"

#include <fmt/core.h>

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "services/attribution/analytic_constants.h"

namespace Vorne::Client {

// Looks again each frame, because the resources system may not exist yet when the splash starts,
// and may exist before it is initialized.
Task<> SplashScreen::ShowVersion() {
  const GameCoordinator& game = GameCoordinator::Instance();
  while (!game.resourcesSystem || !game.resourcesSystem->IsInitialized()) co_await NextFrame();
  const MergeEditorData& configuration = game.resourcesSystem->MergeData();
  versionText->SetText(fmt::format("V.{0} - {1}", configuration.clientVersion, configuration.buildNumber));
}

void InstantScreen::PlayShowAnimation(Callback onCompleted) {
  // Completion is reported before this call returns, so a caller must be ready for it by then.
  if (onCompleted) onCompleted();
}

void InstantScreen::PlayHideAnimation(Callback onCompleted) {
  if (onCompleted) onCompleted();
}

void GameplayScreen::OnEnable() {
  GameCoordinator::Instance().analytics->ScreenViewed(AnalyticConstants::GAMEPLAYSCREEN);
}

void GameplayScreen::Navigate(ScreenType target) {
  GameCoordinator::Instance().UISystem->ShowScreen(target, false);
}

}  // namespace Vorne::Client

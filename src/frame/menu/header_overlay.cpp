/*
 * Sends a back press one of two ways, by whether the gameplay screen is showing, and raises
 * OnScreenBack after either.
 */
#include "frame/menu/header_overlay.h"

#include "frame/startup/game_coordinator.h"
#include "frame/startup/game_system.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/merge_system.h"
#include "gameplay/tutorial/ftue_system.h"

namespace Vorne::Client {

void HeaderOverlay::OnEnable() {
  WhileEnabled(backButton->onClick, [this] { OnBackClicked(); });
}

void HeaderOverlay::OnBackClicked() {
  GameCoordinator& game = GameCoordinator::Instance();
  if (game.UISystem->IsShowing(ScreenType::GameplayScreen)) {
    // Returns before the event below, so listeners hear nothing of a press that the tutorial holds
    // back.
    if (!game.FtueSystem()->IsFtueFinished()) return;
    game.mergeSystem->OnDayExited(GameManager::currentDayData());
    game.gameSystem->FinishGame();
  } else {
    game.UISystem->ShowPreviousScreen();
  }
  CustomEvents::Get().OnScreenBack.Raise();
}

}  // namespace Vorne::Client

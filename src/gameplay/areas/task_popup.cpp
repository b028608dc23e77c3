/*
 * Shows the area's progress as it stands when the popup is enabled, and hides the popup when its
 * task is completed. The figures are not refreshed after the step, since the popup is already
 * leaving.
 */
#include "gameplay/areas/task_popup.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/game_system.h"
#include "gameplay/areas/area_builder.h"

namespace Vorne::Client {

void TaskPopup::OnEnable() {
  WhileEnabled(closeButton->onClick, [this] { Hide(); });
  WhileEnabled(taskButton1->onClick, [this] { CompleteTask(); });
  const Handle<AreaBuilder>& builder = GameCoordinator::Instance().gameSystem->areaBuilder;
  areaProgressFillImage->fillAmount = builder->GetProgress();
  areaProgressText->SetText(builder->GetProgressString());
}

void TaskPopup::CompleteTask() {
  GameCoordinator& game = GameCoordinator::Instance();
  // Hiding also clears the buttons' listeners, so a second tap during the animation cannot
  // complete another step.
  Hide();
  game.audioSystem->Vibrate(Sdk::HapticPreset::Success);
  game.gameSystem->areaBuilder->NextStep();
}

}  // namespace Vorne::Client

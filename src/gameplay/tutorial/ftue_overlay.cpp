/*
 * Collects the step views among its children and plays the one that a step's `index` selects.
 */
#include "gameplay/tutorial/ftue_overlay.h"

#include "gameplay/tutorial/ftue_steps.h"

namespace Vorne::Client {

void FtueOverlay::Awake() {
  for (BaseFtueStep* step : Object().GetAllInChildren<BaseFtueStep>()) _ftueSteps.emplace_back(step);
}

void FtueOverlay::ShowStep(const FtueData& data, Callback onShowCompleted) {
  // The index must match the view's place among the children; `at` throws when there is none.
  BaseFtueStep& step = *_ftueSteps.at(data.index);
  step.Init(data.title, data.showTapToContinue);
  step.PlayShowAnimation(std::move(onShowCompleted));
}

void FtueOverlay::HideStep(const FtueData& data, Callback onHideCompleted) {
  _ftueSteps.at(data.index)->PlayHideAnimation(std::move(onHideCompleted));
}

}  // namespace Vorne::Client

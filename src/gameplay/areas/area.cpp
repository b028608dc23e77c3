/*
 * Restores an area by switching on its step objects one after another. OnEnable collects the
 * steps, and currentStep_ holds the index of the last one switched on, from which progress is
 * worked out.
 */
#include "gameplay/areas/area.h"

#include <fmt/core.h>

#include "frame/startup/game_coordinator.h"
#include "kit/systems/custom_logger.h"
#include "platform/scene/scene_object.h"

namespace Vorne::Client {

const char* NameOf(AreaType type) {
  return type == AreaType::CoffeeShopArea ? "CoffeeShopArea" : "JapaneseRestaurantArea";
}

void Area::OnEnable() {
  // Collected afresh at each enabling, without doubles. The order of the children is the order of
  // restoration.
  steps_.clear();
  for (const SceneObject* child : Object().Children())
    if (auto* step = child->Get<AreaStep>()) steps_.push_back(step);
}

void Area::NextStep() {
  if (!HasStepsLeft())
    return GameCoordinator::Instance().logger->Warn("All steps are completed for this area!");
  steps_[++currentStep_]->Object().SetActive(true);
}

void Area::EnableWithProgress(int targetStep) {
  if (targetStep >= int(steps_.size()))
    return GameCoordinator::Instance().logger->Warn("Target step is bigger than step count!");
  // Anything below -1 counts as no step done. With 8 steps, a target of 2 switches on 0, 1 and 2,
  // and progress reads "3 / 8".
  currentStep_ = std::max(targetStep, -1);
  for (int i = 0; i <= currentStep_; ++i) steps_[i]->Object().SetActive(true);
}

float Area::GetProgress() const { return steps_.empty() ? 0 : float(StepsDone()) / float(steps_.size()); }

std::string Area::GetProgressString() const {
  return steps_.empty() ? "" : fmt::format("{0} / {1}", StepsDone(), steps_.size());
}

}  // namespace Vorne::Client

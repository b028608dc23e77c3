#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Vorne::Client {

enum class AreaType { CoffeeShopArea, JapaneseRestaurantArea };

// An area is the template "Areas/" + its name.
const char* NameOf(AreaType type);

// Marks a child of an area as one of its steps.
class AreaStep final : public Component {};

// A room of the restaurant, restored by switching on its step objects in order. Its template holds them
// switched off.
class Area : public Component {
 public:
  virtual AreaType type() const = 0;

  bool HasStepsLeft() const { return StepsDone() < int(steps_.size()); }
  void NextStep();
  // Switches on the steps up to and including that index.
  void EnableWithProgress(int targetStep);

  // From 0 to 1.
  float GetProgress() const;
  // As in "3 / 8"; empty for an area without steps.
  std::string GetProgressString() const;

 private:
  void OnEnable() override;
  int StepsDone() const { return currentStep_ + 1; }

  std::vector<Handle<AreaStep>> steps_;
  // The last step switched on.
  int currentStep_ = -1;
};

class JapaneseRestaurantArea final : public Area {
 public:
  AreaType type() const override { return AreaType::JapaneseRestaurantArea; }
};

class CoffeeShopArea final : public Area {
 public:
  AreaType type() const override { return AreaType::CoffeeShopArea; }
};

}  // namespace Vorne::Client

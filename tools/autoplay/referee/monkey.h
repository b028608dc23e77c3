#pragma once

#include "platform/core/random.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

// Touches, types and interrupts at random, on whatever view is showing.
class Monkey {
 public:
  Monkey(EngineHarness& game, uint64_t seed) : game_(game), random_(seed) {}

  void Act();

 private:
  // Mostly on something that responds, since buttons cover little of the screen.
  Vec2 Target();
  Vec2 AnyPoint();
  void Type();
  void Interrupt(bool pause);

  EngineHarness& game_;
  RandomStream random_;
};

}  // namespace Vorne::Testing

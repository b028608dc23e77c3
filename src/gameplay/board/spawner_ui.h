#pragma once

#include "platform/ui/text.h"

namespace Vorne::Client {

// A spawn box's badge: the uses left, or the offer to refill.
class SpawnerUI final : public Component {
 public:
  void setCount(int count);
  // Counts up from zero.
  void refill(int count);
  void disable();

  Handle<Text> countText;
  Handle<SceneObject> countContainer, refillButton;

 private:
  void CountUp();

  int targetCount = 0, currentCount = 0;
  bool isInRefillSequence = false;
};

}  // namespace Vorne::Client

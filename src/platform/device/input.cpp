/*
 * Turns queued events into one frame's state. `BeginFrame` drops the touches that ended, marks the
 * rest stationary, then applies queued events in order until one must wait. That one also holds
 * back those behind it, other fingers' included.
 */
#include "platform/device/input.h"

#include <algorithm>
#include <utility>

namespace Vorne {

void Input::Scroll(float notches, Vec2 position) {
  queuedWheel_ += notches;
  wheelPosition_ = position;
}

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
  while (!queued_.empty() && Apply(queued_.front())) queued_.pop_front();
  keys_ = std::exchange(queuedKeys_, {});
  wheel_ = std::exchange(queuedWheel_, 0);
}

bool Input::Apply(const Touch& event) {
  const auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& t) { return t.finger == event.finger; });
  if (touch == touches_.end()) {
    // A move or release of an unknown finger is dropped.
    if (event.phase == TouchPhase::Began) touches_.push_back(event);
    return true;
  }
  // A press and release queued together show Began in this frame and Ended in the next.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  // A flick must be seen to move before it ends, or it would count as a tap.
  if (touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Ended) return false;
  if (event.phase != TouchPhase::Began) *touch = event;
  return true;
}

}  // namespace Vorne

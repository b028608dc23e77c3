#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/math.h"

namespace Vorne {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int64_t finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};  // screen pixels
};

struct KeyPress {
  enum class Key { Text, Backspace, Delete, Left, Right, Home, End, Paste, Done, Cancel };
  Key key = Key::Text;
  std::string text = {};
};

// How the keyboard was last left.
enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

// This frame's touches, keys and wheel. The window (or a test) feeds events at any time; a press and a
// release that fall in one frame are spread over two, so that every touch is seen to begin and to end.
class Input final : public Ambient<Input> {
 public:
  // Oldest first.
  const std::vector<Touch>& Touches() const { return touches_; }
  const std::vector<KeyPress>& Keys() const { return keys_; }
  // Notches turned, positive away from the player, and where the pointer was.
  float Wheel() const { return wheel_; }
  Vec2 WheelPosition() const { return wheelPosition_; }

  KeyboardStatus keyboard = KeyboardStatus::LostFocus;

  void Press(int64_t finger, Vec2 position) { queued_.push_back({finger, TouchPhase::Began, position}); }
  void Move(int64_t finger, Vec2 position) { queued_.push_back({finger, TouchPhase::Moved, position}); }
  void Release(int64_t finger, Vec2 position) { queued_.push_back({finger, TouchPhase::Ended, position}); }
  void Type(KeyPress key) { queuedKeys_.push_back(std::move(key)); }
  void Scroll(float notches, Vec2 position);

  void BeginFrame();

 private:
  // False when the event must wait for the next frame.
  bool Apply(const Touch& event);

  std::deque<Touch> queued_;
  std::vector<Touch> touches_;
  std::vector<KeyPress> queuedKeys_, keys_;
  float queuedWheel_ = 0, wheel_ = 0;
  Vec2 wheelPosition_{0};
};

}  // namespace Vorne

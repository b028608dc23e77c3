#pragma once

#include "platform/core/math.h"
#include "platform/device/input.h"
#include "platform/scene/component.h"

namespace Vorne {

// In screen pixels.
struct PointerEvent {
  Vec2 position{0};
  // The movement since the last event; at the beginning of a drag, since the press.
  Vec2 delta{0};
};

// Something a press selects: a button, an input or, plain as it is, a popup's backdrop.
class Selectable : public Component {
 public:
  bool interactable = true;

  // Its own switch and those of the canvas groups above it.
  bool IsInteractable() const;
  void Select();

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp() {}
  // Released over it without a drag.
  virtual void OnPointerClick() {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKey(const KeyPress&) {}
};

// A drag goes to every enabled handler on the nearest object, from the touched one upward, that has any.
class DragHandler {
 public:
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace Vorne

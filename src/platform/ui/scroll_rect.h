#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace Vorne {

// Moves `content`, a child of its object, under the finger, with inertia and an elastic edge. Its object is
// the viewport, and needs a RectMask and a graphic that takes touches. The drag hooks are public so that
// a drag can be handed on.
class ScrollRect : public Component, public DragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = false, vertical = true;
  bool inertia = true;
  // Canvas units per second.
  Vec2 velocity{0};

  // 1 is the top and 0 the bottom.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // The anchored positions at which the content covers the viewport; a smaller one rests at the top left.
  Rect Limits() const;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }

  bool dragging_ = false;
  Vec2 dragStart_{0}, contentStart_{0}, lastPosition_{0};
};

}  // namespace Vorne

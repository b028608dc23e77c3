#include "frame/menu/scroll_rect_nested.h"

#include <utility>

#include "frame/menu/scroll_snap_rect.h"

namespace Vorne::Client {

void ScrollRectNested::Start() {
  parentScrollSnapRect_ = Object().GetInParent<ScrollSnapRect>();
  if (parentScrollSnapRect_) parentScrollRect_ = parentScrollSnapRect_->Object().Get<ScrollRect>();
}

void ScrollRectNested::HandOn(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!parentScrollRect_) return;
  (*parentScrollRect_.*hook)(event);
  (*parentScrollSnapRect_.*hook)(event);
}

void ScrollRectNested::OnPotentialDrag(const PointerEvent& event) {
  HandOn(&DragHandler::OnPotentialDrag, event);
  ScrollRect::OnPotentialDrag(event);
}

void ScrollRectNested::OnBeginDrag(const PointerEvent& event) {
  const Vec2 reach = glm::abs(event.delta);
  routeToParent_ = (!horizontal && reach.x > reach.y) || (!vertical && reach.x < reach.y);
  routeToParent_ ? HandOn(&DragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
}

void ScrollRectNested::OnDrag(const PointerEvent& event) {
  routeToParent_ ? HandOn(&DragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
}

void ScrollRectNested::OnEndDrag(const PointerEvent& event) {
  std::exchange(routeToParent_, false) ? HandOn(&DragHandler::OnEndDrag, event)
                                       : ScrollRect::OnEndDrag(event);
}

void ScrollRectNested::OnDisable() {
  ScrollRect::OnDisable();
  // The drag's end would never arrive, and the pager would be left between two pages.
  if (std::exchange(routeToParent_, false) && parentScrollRect_ &&
      parentScrollRect_->Object().IsActiveInHierarchy())
    HandOn(&DragHandler::OnEndDrag, {});
}

}  // namespace Vorne::Client

/*
 * Decides for each drag whether this view scrolls or the menu's pager takes it. OnBeginDrag makes
 * the choice, routeToParent holds it for the later steps, and the drag's end or disabling the view
 * clears it.
 */
#include "frame/menu/scroll_rect_nested.h"

#include <utility>

#include "frame/menu/scroll_snap_rect.h"

namespace Vorne::Client {

void ScrollRectNested::Start() {
  parentScrollSnapRect = Object().GetInParent<ScrollSnapRect>();
  // Outside a pager both handles stay null, and HandOn then drops what it is given.
  if (parentScrollSnapRect) parentScrollRect = parentScrollSnapRect->Object().Get<ScrollRect>();
}

void ScrollRectNested::HandOn(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!parentScrollRect) return;
  (*parentScrollRect.*hook)(event);
  (*parentScrollSnapRect.*hook)(event);
}

void ScrollRectNested::OnPotentialDrag(const PointerEvent& event) {
  // The direction is not known yet, so both sides are told.
  HandOn(&DragHandler::OnPotentialDrag, event);
  ScrollRect::OnPotentialDrag(event);
}

void ScrollRectNested::OnBeginDrag(const PointerEvent& event) {
  const Vec2 reach = glm::abs(event.delta);
  // With only vertical scrolling on, a first delta of (8, 3) goes to the pager, while (3, 8) and
  // the tie (5, 5) stay here.
  routeToParent = (!horizontal && reach.x > reach.y) || (!vertical && reach.x < reach.y);
  routeToParent ? HandOn(&DragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
}

void ScrollRectNested::OnDrag(const PointerEvent& event) {
  routeToParent ? HandOn(&DragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
}

void ScrollRectNested::OnEndDrag(const PointerEvent& event) {
  std::exchange(routeToParent, false) ? HandOn(&DragHandler::OnEndDrag, event) : ScrollRect::OnEndDrag(event);
}

void ScrollRectNested::OnDisable() {
  ScrollRect::OnDisable();
  // The drag's end would never arrive, and the pager would be left between two pages.
  if (std::exchange(routeToParent, false) && parentScrollRect &&
      parentScrollRect->Object().IsActiveInHierarchy())
    HandOn(&DragHandler::OnEndDrag, {});
}

}  // namespace Vorne::Client

#pragma once

#include "platform/ui/scroll_rect.h"

namespace Vorne::Client {

class ScrollSnapRect;

// A scroll view inside a page of the main menu: a drag across its own axis turns the page.
class ScrollRectNested final : public ScrollRect {
 public:
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Start() override;
  void OnDisable() override;
  // Passes a drag event to the pager's scroll view and to the pager.
  void HandOn(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event);

  Handle<ScrollRect> parentScrollRect;
  Handle<ScrollSnapRect> parentScrollSnapRect;
  bool routeToParent = false;
};

}  // namespace Vorne::Client

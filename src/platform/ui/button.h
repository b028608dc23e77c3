#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace Vorne {

// Takes the touches of the graphics on and beneath its object, which turn grey while it is not interactable.
class Button final : public Selectable {
 public:
  Event<> onClick;
  // True at the press and false at its end, for the looks.
  Event<bool> onPressed;
  // The graphic that carries its colour, for views that mark a button (a tab, say) through it.
  Handle<Graphic> targetGraphic;

 private:
  void OnPointerDown(const PointerEvent&) override { onPressed.Raise(true); }
  void OnPointerUp() override { onPressed.Raise(false); }
  void OnPointerClick() override { onClick.Raise(); }
};

}  // namespace Vorne

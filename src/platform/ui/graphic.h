#pragma once

#include "platform/render/painter.h"
#include "platform/ui/rect_transform.h"

namespace Vorne {

// Something drawn in its object's rectangle. Disabling it hides it.
class Graphic : public Component {
 public:
  Color color = kWhite;
  // Whether it takes the touches that land on it. They go to the nearest button or scroll view above it.
  bool raycastTarget = false;
  // Under a Mask, draws (and takes touches) outside the mask's shape instead of inside.
  bool invertsMask = false;

  RectTransform& Rectangle() const { return Object().Rectangle(); }
  virtual void Paint(Painter& painter, const Rect& rect) = 0;
};

}  // namespace Vorne

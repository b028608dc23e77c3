#pragma once

#include "platform/ui/graphic.h"

namespace Vorne {

// A graphic that is on screen, with all that it inherits from above.
struct VisibleGraphic {
  Graphic* graphic;
  Rect rect;
  PaintState state;
  int sortingOrder = 0;
  bool takesTouches = false;
  // Screen bounds of the mask it lies under.
  Rect mask = {};
};

// Back to front. What is off screen or clipped away is left out.
std::vector<VisibleGraphic> VisibleGraphics();
void PaintUi(Painter& painter);
// The topmost graphic that takes a touch at that screen point, or null.
Graphic* GraphicAt(Vec2 point);

}  // namespace Vorne

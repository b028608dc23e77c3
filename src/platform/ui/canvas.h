#pragma once

// Components that change how the UI beneath their object is drawn and touched.

#include "platform/scene/component.h"

namespace Vorne {

// Lifts its subtree out of hierarchy order: a higher sorting order is drawn above and touched first. Equal
// orders keep hierarchy order, and UI under no canvas has order 0.
struct Canvas final : Component {
  explicit Canvas(int order = 0) : sortingOrder(order) {}
  int sortingOrder;
};

struct CanvasGroup final : Component {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Clips its subtree to its rectangle.
struct RectMask final : Component {};

// Clips its descendants to the shape of the image on its own object. Masks do not nest.
struct Mask final : Component {
  bool showGraphic = false;
};

}  // namespace Vorne

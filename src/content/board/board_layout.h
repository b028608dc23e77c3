#pragma once

// The measures of the board, in board space (x right, z up the screen), and their places on the canvas. The
// board keeps its distance from the top of the screen, so these hold at every aspect.

#include "platform/ui/rect_transform.h"

namespace Vorne::Client::BoardLayout {

// The walls are at plus and minus this x and z.
inline constexpr Vec2 kTrayHalfSize{5.4f, 7.2f};
// The wooden rim beyond the walls.
inline constexpr float kRimWidth = 0.5f;
// The z at the top of the screen.
inline constexpr float kScreenTop = 13.7f;
// The order panel covers everything beyond this z.
inline constexpr float kPanelEdge = 7.52f;
inline constexpr Vec2 kSpawnBoxes[] = {{-3.28f, -8.76f}, {0, -8.76f}, {3.28f, -8.76f}};
inline constexpr Vec2 kSpawnBoxSize{3, 2.6f};

inline constexpr float kCanvasPerUnit = 1242.f / 12;

// A rectangle of `size` canvas units around a point (x, z) of the board, in a parent that fills the screen.
inline Placement Around(Vec2 point, Vec2 size) {
  return Place::Around(Anchor::kTop, Vec2(point.x, point.y - kScreenTop) * kCanvasPerUnit, size);
}

}  // namespace Vorne::Client::BoardLayout

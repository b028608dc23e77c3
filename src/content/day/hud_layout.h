#pragma once

// The measures of the game scene's top, in canvas units from its top left corner.

#include "content/board/board_layout.h"

namespace Vorne::Client::HudLayout {

inline constexpr float kHeight =
    (BoardLayout::kScreenTop - BoardLayout::kPanelEdge) * BoardLayout::kCanvasPerUnit;
inline constexpr float kHeaderHeight = 150;
// The counter that the customer stands behind.
inline constexpr float kCounterTop = 570;

inline Placement At(Vec2 corner, Vec2 size) {
  return Place::Around(Anchor::kTopLeft, {corner.x + size.x / 2, -corner.y - size.y / 2}, size);
}

// The prize, the likes and the send button share a row.
inline constexpr float kRewardRowY = 500;
inline Placement SendButton() { return At({892, kRewardRowY - 76}, {326, 152}); }

}  // namespace Vorne::Client::HudLayout

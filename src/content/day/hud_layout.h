#pragma once

// The measures of the game scene's top, in canvas units from its top left corner.

#include "content/theme/theme.h"

namespace Vorne::Client::HudLayout {

inline constexpr float kHeight = 640;
inline constexpr float kHeaderHeight = 150;
// The counter that the customer stands behind.
inline constexpr float kCounterTop = 570;

inline Placement At(Vec2 corner, Vec2 size) {
  return Place::Around(Anchor::kTopLeft, {corner.x + size.x / 2, -corner.y - size.y / 2}, size);
}

// At the header's left or right end.
inline Placement HeaderButton(Vec2 side) {
  constexpr float kInset = 22 + Theme::kSmallestButton / 2;
  return Place::Around(side, {side.x == 0 ? kInset : -kInset, 0}, Vec2(Theme::kSmallestButton));
}

// The prize, the likes and the send button share a row.
inline constexpr float kRewardRowY = 500;
inline Placement SendButton() { return At({892, kRewardRowY - 76}, {326, 152}); }

}  // namespace Vorne::Client::HudLayout

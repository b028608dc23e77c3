#pragma once

#include "platform/ui/text.h"

// The colours and text styles that every view shares.

namespace Vorne::Client::Theme {

inline constexpr Color kPaper = Color::Hex(0xFFF6E5);
inline constexpr Color kPanel = Color::Hex(0xFBE3BD);
inline constexpr Color kInk = Color::Hex(0x4A2C1A);
inline constexpr Color kSoftInk = Color::Hex(0x8F6A4B);
inline constexpr Color kWood = Color::Hex(0xC98A4B);
// Header and footer.
inline constexpr Color kNavy = Color::Hex(0x23405C);
// Go, buy, send.
inline constexpr Color kGreen = Color::Hex(0x5CC14B);
// Secondary actions.
inline constexpr Color kBlue = Color::Hex(0x2FA8C9);
// Close, leave, warning.
inline constexpr Color kRed = Color::Hex(0xF0564A);
// Coins and stars.
inline constexpr Color kGold = Color::Hex(0xFFC531);
// Likes.
inline constexpr Color kPink = Color::Hex(0xFF6F91);
inline constexpr Color kOrange = Color::Hex(0xFF9436);

// Shades lean toward a warm dark, which keeps them from looking muddy.
constexpr Color Darker(Color color, float amount) {
  return Lerp(color, color * Color::Hex(0x6A3C1E), amount);
}
constexpr Color Lighter(Color color, float amount) { return Lerp(color, kWhite.WithAlpha(color.a), amount); }

inline constexpr float kSmallestText = 40;
inline constexpr float kSmallestButton = 130;

// One line of ink, which shrinks before it is cut.
constexpr TextStyle Line(float size = 52, Vec2 alignment = Anchor::kCenter, Color color = kInk) {
  return {.size = size, .color = color, .alignment = alignment, .minSize = kSmallestText};
}

// Wrapping ink.
constexpr TextStyle Paragraph(float size = 52, Vec2 alignment = Anchor::kCenter, Color color = kInk) {
  return {.size = size, .color = color, .alignment = alignment, .wrap = true, .minSize = kSmallestText};
}

// White with an outline, for text on a surface of that colour.
constexpr TextStyle Outlined(float size = 60, Color surface = kWood, Vec2 alignment = Anchor::kCenter) {
  return {.size = size,
          .color = kWhite,
          .alignment = alignment,
          .minSize = kSmallestText,
          .outline = size / 11,
          .outlineColor = Darker(surface, 0.75f)};
}

}  // namespace Vorne::Client::Theme

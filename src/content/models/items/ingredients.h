#pragma once

// The colours and pieces that several items share.
#include "content/models/mesh_builder.h"

namespace Vorne::Client::Solids {

inline constexpr Color kChina = Color::Hex(0xFFFFFF);
inline constexpr Color kCream = Color::Hex(0xFFF8E8);
inline constexpr Color kGlass = Color::Hex(0xCDEFFA);
inline constexpr Color kNori = Color::Hex(0x1F3D2E);
inline constexpr Color kSalmon = Color::Hex(0xFF7F4D);
inline constexpr Color kSalmonFat = Color::Hex(0xFFD9C2);
inline constexpr Color kTuna = Color::Hex(0xE0304A);
inline constexpr Color kHerb = Color::Hex(0x4DB53C);
inline constexpr Color kLime = Color::Hex(0xA5DB4A);
inline constexpr Color kYolk = Color::Hex(0xFFB514);
inline constexpr Color kLemon = Color::Hex(0xFFE03A);
inline constexpr Color kBerry = Color::Hex(0xEE2B3B);
inline constexpr Color kIcing = Color::Hex(0xFF86B4);
inline constexpr Color kCocoa = Color::Hex(0x60331C);
inline constexpr Color kPupil = Color::Hex(0x231A1E);

// Copies of a piece that stands on y = 0, strewn evenly over an ellipsoid between two heights from -1 to 1.
Solid Strewn(const Solid& piece, int count, Vec3 radii, float lowest = -1, float highest = 1);
// The same over a flat ring.
Solid Sprinkled(const Solid& piece, int count, float innerRadius, float outerRadius);
// For things that tumble: the piece, and its mirror image underneath.
Solid OnBothFaces(const Solid& piece);

// Lies flat and points along +x from the origin.
Solid Leaf(float length, float width, Color color = kHerb);
// Its well is at a tenth of its radius.
Solid Plate(float radius, Color rim, Color well, int sides = 16);
// A cup's handle, which bulges toward +x from the origin.
Solid CupHandle(float height, float thickness, Color color);
// Half a wheel of radius 1, lying flat with its peel toward -z.
Solid CitrusSlice(Color peel, Color flesh, int segments = 5);
// Piped cream of radius 1 on y = 0.
Solid Whip(float height, Color color, int sides);
// Of radius 1, with its stalk.
Solid Cherry();

}  // namespace Vorne::Client::Solids

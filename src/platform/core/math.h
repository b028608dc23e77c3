/*
 * Gives the engine its names for glm's vector, quaternion and matrix types, and adds small value
 * types for rectangles, rays and colours. The helpers defined here return new values and leave
 * their inputs alone.
 */
#pragma once

// Space is left-handed with y up. Angles are degrees; Euler angles apply about z, then x, then y.

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace Vorne {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
// The arguments are w, x, y, z, so this is w = 1.
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / kPi; }
// NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // The factor is not clamped: from 0 to 10 with t = 1.5 gives 15.
  return from + (to - from) * t;
}

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
float AngleBetween(Vec3 a, Vec3 b);
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z toward `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The normalised blend along the shorter way.
Quat Blend(Quat from, Quat to, float t);
// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation = kNoRotation, Vec3 scale = Vec3(1));

// Held as its lowest corner and its size. The size may be zero or negative, which counts as empty.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // The low edges belong to the rectangle and the high ones do not, so a point on the border of
  // two neighbours is in just one.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Rect Intersection(const Rect& other) const {
    // Rectangles that do not meet give a negative size: x spans 0 to 2 and 5 to 8 give x = 5,
    // width = -3. Check the result with IsEmpty.
    return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  // Each side moves by the margin, so a width of 10 grown by 2 becomes 14; a negative margin
  // shrinks.
  Rect Grown(float margin) const { return FromCorners(Min() - margin, Max() + margin); }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin, direction;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // The shift binds before the mask, so 0xFF8000 gives red 1, green 128/255 and blue 0. Bits
    // above the lowest 24 are ignored.
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// Color has no + or -, which the template needs, so this overload blends channel by channel, alpha
// included.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

}  // namespace Vorne

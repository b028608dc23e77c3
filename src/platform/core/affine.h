/*
 * Maps points and directions of the plane through an affine transform, and back; only points are
 * moved by the origin.
 */
#pragma once

#include "platform/core/math.h"

namespace Vorne {

// A transform of the plane, given by the images of its axes and origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  // Applies `inner` first, then this one.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // Needs a determinant other than zero, so axes that are not parallel.
  Vec2 InverseDirection(Vec2 v) const {
    return Vec2(y.y * v.x - y.x * v.y, x.x * v.y - x.y * v.x) / Determinant();
  }
  Vec2 Inverse(Vec2 point) const { return InverseDirection(point - origin); }

  Rect BoundsOf(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    // With x = (0, 1) and y = (-1, 0), a 4 by 2 rectangle gets half extents (1, 2).
    const Vec2 half = (glm::abs(x) * rect.width + glm::abs(y) * rect.height) / 2.f;
    return Rect::FromCorners(center - half, center + half);
  }
};

}  // namespace Vorne

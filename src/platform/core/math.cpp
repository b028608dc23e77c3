/*
 * Builds rotations and transforms with glm and takes them apart again, turning degrees into
 * radians and back at the edges.
 */
#include "platform/core/math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace Vorne {

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
  // Rounding can put the dot product slightly above 1, where acos gives NaN. A zero vector makes
  // it 0, so the answer is then 90.
  return Degrees(std::acos(glm::clamp(glm::dot(Normalized(a), Normalized(b)), -1.f, 1.f)));
}
Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  Vec3 radians;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::normalize(glm::angleAxis(Radians(degrees), Normalized(axis)));
}
Quat LookRotation(Vec3 forward, Vec3 up) { return glm::quatLookAtLH(Normalized(forward), up); }
Quat Blend(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the negated
  // one is nearer.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns puts the scale to the right of the rotation, so it applies first.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace Vorne

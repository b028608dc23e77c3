/*
 * Converts between world space and screen points for perspective and orthographic cameras.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/device/screen.h"

namespace Vorne {

float Camera::Aspect() const {
  return target ? float(target->width) / float(target->height) : Screen::Get().Aspect();
}

Mat4 Camera::Projection() const {
  if (!orthographic) return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearPlane, farPlane);
  // The size is half the height: 5 at an aspect of 0.5 shows 10 units by 5.
  const float halfWidth = orthographicSize * Aspect();
  return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

// The object's scale is left out, so it cannot distort the view.
Mat4 Camera::WorldToCamera() const { return glm::inverse(Compose(Object().Position(), Object().Rotation())); }

// The distance is measured along the camera's forward axis, not along the slanted line to the
// point.
Vec3 Camera::ScreenToWorldPoint(Vec2 point, float distance) const {
  const float halfHeight = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
  const Vec2 offset = (point / Screen::Get().Size() * 2.f - 1.f) * Vec2(Aspect(), 1) * halfHeight;
  return Object().Position() + Object().Rotation() * Vec3(offset, distance);
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 clip = Projection() * WorldToCamera() * Vec4(point, 1);
  // In perspective, w is the depth before the camera, so only points in front of it give a
  // meaningful result.
  return (Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Get().Size();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Starts on the near plane, so distances along the ray count from there.
  const Vec3 origin = ScreenToWorldPoint(point, nearPlane);
  return {origin, Normalized(ScreenToWorldPoint(point, farPlane) - origin)};
}

}  // namespace Vorne

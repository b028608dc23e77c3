#pragma once

#include "platform/render/render_texture.h"
#include "platform/scene/scene_object.h"

namespace Vorne {

// Looks along its object's +z. Cameras draw in order of `depth`, and the UI is drawn over them all.
struct Camera final : Component {
  bool orthographic = false;
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f, farPlane = 100;
  int depth = 0;
  LayerMask cullingMask = kAllLayers;
  Color background = kClear;
  // The screen when empty.
  RenderTextureRef target;
  // Its target serves only a UI image, so it is skipped while that image is out of sight.
  bool onlyForUi = false;

  float Aspect() const;
  Mat4 Projection() const;
  Mat4 WorldToCamera() const;
  Vec3 Forward() const { return Object().Rotation() * kForward; }

  // Screen points are in screen pixels; `distance` is measured along the view direction.
  Vec3 ScreenToWorldPoint(Vec2 point, float distance) const;
  Vec2 WorldToScreenPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;
};

}  // namespace Vorne

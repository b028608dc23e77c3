#pragma once

#include "platform/ui/text.h"

namespace Vorne::Client {

// Shows whether a sphere cast between two points hits anything.
class CapsuleTest final : public Component {
 public:
  static constexpr float kRadius = 0.5f;

  // Draws the volume of a cast as a box that touches nothing.
  void RenderVolume(Vec3 from, Vec3 to, float radius);

  Handle<Text> collideText;
  Handle<SceneObject> target1, target2;

 private:
  void Update() override;

  Handle<SceneObject> shape;
};

}  // namespace Vorne::Client

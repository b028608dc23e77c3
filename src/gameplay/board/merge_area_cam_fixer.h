#pragma once

#include "platform/render/camera.h"

namespace Vorne::Client {

// Shows 12 units across at every aspect, and keeps the board at a fixed distance from the top of the screen.
class MergeAreaCamFixer final : public Component {
 public:
  static constexpr float kHalfWidth = 6;

  Handle<Camera> cam;
  Handle<SceneObject> playground;

 private:
  void Start() override { Fit(); }
  // A window can change its shape at any time.
  void Update() override;
  void Fit();

  float fittedAspect_ = 0;
};

}  // namespace Vorne::Client

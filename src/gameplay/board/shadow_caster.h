#pragma once

#include "platform/render/camera.h"

namespace Vorne::Client {

// Renders the shadow map with its object's camera, and publishes it as the global shader parameters
// "_ShadowTex", "_ShadowMatrix", "_ShadowBias" and "_LightDir". They are withdrawn when it is disabled.
class ShadowCaster final : public Component {
 public:
  void UpdateResources();
  void DeleteRenderTexture();

  // The side of the shadow map, in pixels.
  int targetSize = 512;
  float shadowBias = 0.005f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Publish() const;

  Handle<Camera> cam;
  RenderTextureRef depthTarget;
};

}  // namespace Vorne::Client

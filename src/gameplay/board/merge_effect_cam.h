#pragma once

#include <functional>

#include "platform/render/camera.h"
#include "platform/render/material.h"

namespace Vorne::Client {

// Films the two items of a merge into a texture, which `twirlObject` shows twisted by `mergeMat`.
class MergeEffectCam final : public Component {
 public:
  // `pos` is in world space.
  void startEffect(Vec3 pos, std::function<void()> onComplete);

  MaterialRef mergeMat;
  Handle<SceneObject> twirlObject;

 private:
  void Awake() override;
  void OnEnable() override;

  Handle<Camera> cam;
  RenderTextureRef targetTexture;
};

// Marks the object that shows the twirl.
struct TwirlEffect final : Component {};
// Marks the burst in which a merge's result appears.
struct MergeNow final : Component {};

}  // namespace Vorne::Client

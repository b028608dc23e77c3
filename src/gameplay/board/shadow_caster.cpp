/*
 * Keeps a depth texture as the target of the object's camera, and writes what shaders need to use
 * it into the pipeline's global parameters. Enabling makes the camera and the texture ready first,
 * since Publish uses both, and then publishes anew at each endCameraRendering.
 */
#include "gameplay/board/shadow_caster.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/pipeline.h"

namespace Vorne::Client {

void ShadowCaster::OnEnable() {
  UpdateResources();
  WhileEnabled(Pipeline::Get().endCameraRendering, [this](const Camera&) { Publish(); });
}

void ShadowCaster::OnDisable() {
  // These names must match the ones Publish writes, or a stale value stays behind.
  for (const char* name : {"_ShadowMatrix", "_ShadowTex", "_ShadowBias", "_LightDir"})
    Pipeline::Get().globals.erase(name);
}

void ShadowCaster::UpdateResources() {
  if (!cam) {
    cam = Object().Get<Camera>();
    cam->depth = -1000;
  }
  if (depthTarget && depthTarget->width == targetSize) return;
  Log::Info("Render target create");
  const int side = std::max(targetSize, 16);
  cam->target = depthTarget = std::make_shared<RenderTexture>(RenderTexture{
      .width = side, .height = side, .format = RenderTexture::Format::Depth, .followsScreen = false});
}

// Dropping the reference first gets past the size check in UpdateResources, which then makes a new
// texture at once.
void ShadowCaster::DeleteRenderTexture() {
  depthTarget.reset();
  UpdateResources();
}

void ShadowCaster::Publish() const {
  ShaderParameters& globals = Pipeline::Get().globals;
  globals["_ShadowMatrix"] = cam->Projection() * cam->WorldToCamera();
  globals["_ShadowTex"] = depthTarget;
  globals["_ShadowBias"] = shadowBias;
  globals["_LightDir"] = Vec4(cam->Forward(), 0);
}

}  // namespace Vorne::Client

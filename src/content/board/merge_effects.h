#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

class MergeEffectCam;

// The effect camera, at that height, and the quad on which the board camera sees its twirl.
MergeEffectCam& AddMergeEffect(SceneObject& scene, float cameraHeight);

// The sparkles around a merge's result.
void BuildMergeBurst(SceneObject& root);

}  // namespace Vorne::Client

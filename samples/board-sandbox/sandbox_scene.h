#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// The board with MergingTest, CapsuleTest and their controls.
void BuildSandboxScene(SceneObject& scene);

}  // namespace Vorne::Client

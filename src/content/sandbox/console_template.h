#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// The debug console, closed, with the detector of the three fingers that open it.
void BuildDebugConsole(SceneObject& root);

}  // namespace Vorne::Client

#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// The picture behind the splash and loading screens: the title over a counter full of dishes and guests, with
// a line that asks for patience.
void BuildShopFront(SceneObject& root, std::string caption);

}  // namespace Vorne::Client

#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// The counter, the wooden tray on it, and the invisible floor, walls and lid that keep the items in.
void AddTray(SceneObject& playground);

}  // namespace Vorne::Client

#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// "Scenes/MainScene", both "Areas/" and "Popups/TaskPopup".
void RegisterRestaurant();

void BuildTaskPopup(SceneObject& root);

}  // namespace Vorne::Client

#pragma once

#include "content/theme/controls.h"

namespace Vorne::Client {

// Makes a template's root the sheet of an SDK stand-in: a card at the foot of the screen, above the whole
// game, that says it is a sandbox. Answers the area beneath the title, of the given height.
SceneObject& BuildSheetFrame(SceneObject& root, std::string title, float height);

}  // namespace Vorne::Client

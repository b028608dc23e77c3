#pragma once

#include "gameplay/board/merge_path_ui.h"

namespace Vorne::Client {

// The strip that slides in over the top of the tray, in a parent that fills the screen.
MergePathUI& AddMergePath(SceneObject& hud);

}  // namespace Vorne::Client

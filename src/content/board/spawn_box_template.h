#pragma once

#include "gameplay/board/spawn_box.h"
#include "gameplay/board/spawner_ui.h"

namespace Vorne::Client {

// The fish crate, the drinks cooler or the bakery basket, by the box's index, in a parent that fills the
// screen.
SpawnBox& AddSpawnBox(SceneObject& hud, int index);
SpawnerUI& AddSpawnerBadge(SceneObject& hud, int index);

}  // namespace Vorne::Client

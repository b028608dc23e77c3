#pragma once

#include "gameplay/board/merge_area_controller.h"

namespace Vorne::Client {

class AreaLimitBarUI;
class MergePathUI;

// What BuildBoard made.
struct BoardParts {
  Handle<Camera> camera;
  Handle<MergeArea> mergeArea;
  Handle<MergeEffectCam> mergeEffect;
  // In the order of kSpawnerNames. The touchable objects carry those names.
  std::vector<Handle<SpawnBox>> spawnBoxes;
  std::vector<Handle<SpawnerUI>> spawnerUI;
  Handle<AreaLimitBarUI> areaLimitBar;
  Handle<MergePathUI> mergePathUI;
};

// Adds the cameras, the counter, the tray, the spawn boxes, the item-count bar and the merge-path strip to a
// scene. Its UI sorts beneath every screen. Call it before adding whatever drives the board: objects start in
// hierarchy order, and the board must be in place by then.
BoardParts BuildBoard(SceneObject& scene);

// Adds the board's controller, wired to those parts, to the object of GameManager.
MergeAreaController& AddBoardController(SceneObject& host, const BoardParts& board);

}  // namespace Vorne::Client

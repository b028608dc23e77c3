#pragma once

#include <string>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace Vorne::Client {

// An item as it lies on the board: centred on its origin, y up, from about 1 unit across at level 1 to 1.9 at
// level 5.
struct ItemGeometry {
  MeshRef mesh;
  // The points for its collider. Tall cups lean back, so that they show their side to the camera above; this
  // hull has the flat foot that keeps them so.
  std::vector<Vec3> hull;
  // Cups and plated dishes must not tumble.
  bool upright = false;
};

// All 45, line by line, from "R2A1L1" to "R2C3L5".
const std::vector<std::string>& ItemIds();
// Built when first asked for. Throws for an unknown id.
const ItemGeometry& ItemModel(const std::string& id);
// Square pictures by item id, each rendered when first shown.
const SpriteAtlas& ItemIcons();

}  // namespace Vorne::Client

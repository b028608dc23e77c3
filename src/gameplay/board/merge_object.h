#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// One merge rule of an item.
struct MergePath {
  // Accepts a partner of the item's own type.
  bool selfMerge = false;
  std::string mergableItemType = {};
  std::string targetItem = {};
};

struct MergeObject {
  // The item id, as in "R2A1L3".
  std::string type = {};
  bool isBase = false;
  std::vector<MergePath> mergePathList = {};
  // The item must stay roughly upright.
  bool limitRotation = false;
};

// `build` gives an object its Collider, its RigidBody and a first child that holds the visible parts.
struct ItemTemplate {
  MergeObject mergeObject = {};
  Template build = {};
};

struct ItemListSO {
  std::vector<ItemTemplate> items;
};

}  // namespace Vorne::Client

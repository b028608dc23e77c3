#pragma once

#include <string>

#include "gameplay/board/merge_object.h"

namespace Vorne::Client {

class MergeItem;

class MergeAreaListener {
 public:
  // item0 was dragged onto item1; `pos` is in board space.
  virtual void onMerge(MergeItem& item0, MergeItem& item1, const ItemTemplate& targetItem, Vec3 pos) = 0;
  // `pos` is the box's world position. `consecutive` marks the repeats of a held box.
  virtual void onSpawnButtonClick(const std::string& buttonName, Vec3 pos, bool consecutive) = 0;
  // A tap without a drag.
  virtual void onItemClick(MergeItem& item) = 0;

 protected:
  ~MergeAreaListener() = default;
};

}  // namespace Vorne::Client

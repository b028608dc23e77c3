#pragma once

#include <functional>

#include "gameplay/board/merge_area.h"

namespace Vorne::Client {

class MergeEffectCam;

// Twirls two items away and puts their result at `pos`, in board space. Then calls back.
void PlayMerge(MergeArea& area, MergeEffectCam& effect, MergeItem& item0, MergeItem& item1,
               const ItemTemplate& targetItem, Vec3 pos, std::function<void()> onMerged = {});

}  // namespace Vorne::Client

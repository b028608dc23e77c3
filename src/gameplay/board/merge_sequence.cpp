/*
 * Holds both items for the length of the effect, and swaps them for the result when the effect
 * calls back.
 */
#include "gameplay/board/merge_sequence.h"

#include "gameplay/board/merge_effect_cam.h"

namespace Vorne::Client {

void PlayMerge(MergeArea& area, MergeEffectCam& effect, MergeItem& item0, MergeItem& item1,
               const ItemTemplate& targetItem, Vec3 pos, std::function<void()> onMerged) {
  for (MergeItem* item : {&item0, &item1}) {
    item->isMerging = true;
    item->Hold();
    item->ShowInMergeEffect();
  }
  // The callback runs later, so it takes handles that can be tested, and its own copy of
  // targetItem instead of the caller's reference.
  effect.startEffect(
      area.container->TransformPoint(pos),
      [area = Handle(area), first = Handle(item0), second = Handle(item1), targetItem, pos, onMerged] {
        // The board may have been cleared meanwhile.
        if (!first || !second) return;
        area->RemoveItem(*first);
        area->RemoveItem(*second);
        area->spawnItemMerge(targetItem, pos);
        if (onMerged) onMerged();
      });
}

}  // namespace Vorne::Client

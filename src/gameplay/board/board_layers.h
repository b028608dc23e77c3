#pragma once

namespace Vorne::Client {

// The layer that the merge effect's camera sees.
inline constexpr int kMergeEffectLayer = 10;
// The layer of the items' shadow quads: their children whose names contain "Shadow".
inline constexpr int kItemShadowLayer = 11;

// Marks a touchable spawn box.
inline constexpr const char* kNewItemButtonTag = "NewItemButton";
// Marks a button that leaves the merge-path strip open.
inline constexpr const char* kMergePathButtonTag = "MergePathButton";

}  // namespace Vorne::Client

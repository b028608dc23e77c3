#pragma once

// The board: a tray on which items lie as physics bodies under a camera that looks straight down.
//
// It reads touch 0, picks, drags, drops and pairs items, and tells one listener of merges, taps and presses
// on spawn boxes. It owns the items, and keeps the current day's `itemIdsOnScene` in step with them.
//
// Board space is that of `container`: +x is right and +z is up the screen, and the tray's floor is y = 0. The
// camera fitter moves the board, so board space and world space differ. Touches are in screen pixels.

#include <map>

#include "gameplay/board/merge_area_listener.h"
#include "gameplay/board/merge_item.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/tween/ease.h"

namespace Vorne::Client {

struct MergeItemTransformData {
  std::string type;
  Vec3 pos;
  // Euler angles.
  Vec3 rot;
};

struct MergeAreaData {
  std::vector<MergeItemTransformData> itemTransformData;
};

class MergeArea final : public Component {
 public:
  // A dragged item is held this far above the finger, where the player can see it.
  static constexpr float kDragLiftPixels = 200;

  void setListener(MergeAreaListener* l) { listener = l; }
  void setItemList(const ItemListSO& itemList);

  // Reads the touch and keeps upright items upright.
  void onUpdate();

  void onNewItemButton(const std::string& buttonName, Vec3 pos, bool consecutive);
  void cancelConsecutiveSpawn() { newItemButDown = false; }

  // Throws an item from a point in board space, onto a random point of the board or a given one.
  MergeItem& spawnItemNew(const ItemTemplate& itemTemplate, Vec3 startPos);
  MergeItem& spawnItemNew(const ItemTemplate& itemTemplate, Vec3 startPos, Vec3 targetPos);
  // Drops an item at a point in board space.
  MergeItem& spawnItemInitial(const ItemTemplate& itemTemplate, Vec3 startPos);
  // Pops a merge's result in at a point in board space, and nudges its neighbours away.
  MergeItem& spawnItemMerge(const ItemTemplate& itemTemplate, Vec3 pos);

  int getCurrentItemCount() const { return int(itemsOnScene_.size()); }
  // In order of creation.
  const std::vector<Handle<MergeItem>>& itemsOnScene() const { return itemsOnScene_; }
  // Null when there is none. Like the two below, it passes over the items of a running merge.
  MergeItem* getItemByTypeOnPlayground(const std::string& type) const;
  // Those of the ids for which an item lies on the board; each item serves one id.
  std::vector<std::string> checkItemsIfExist(const std::vector<std::string>& ids) const;
  void RemoveItemByType(const std::string& type);
  void RemoveItem(MergeItem& item) { DestroyItem(item); }
  void DestroyItem(MergeItem& item);
  // Leaves the day's record as it is.
  void clearItems();
  // Throws each item that lies beyond the borders back within them, so that once they narrow every item is
  // still within reach of the others. One in flight or in the finger's hold gets there by itself.
  void GatherWithinBorders();

  bool HasTemplate(const std::string& type) const { return itemTemplateDic.contains(type); }
  // Throws for an unknown type.
  const ItemTemplate& getItemPrefByType(const std::string& type) const;

  MergeAreaData getMergeAreaData() const;
  void setMergeAreaData(const MergeAreaData& data);

  Handle<Camera> camera;
  Handle<SceneObject> container;
  Template mergeExpEffect;
  int maxItem = 0;
  // Seconds until a held box first repeats, and between its further repeats.
  float newItemIntervalAfterTap = 1.5f, newItemInterval = 0.01f;
  // The height at which a dragged item is held.
  float itemElevation = 2;
  // Seconds after which a touched item is picked up even if the finger has not moved.
  float pickupDelay = 0.1f;
  EaseFunction mergePopCurve = Ease::OutBack;
  // The limits of drags and throws: x and y are the least x and z, `width` and `height` the greatest.
  Rect borders;
  // Exactly one layer, that of the items and the spawn boxes.
  LayerMask mergeItemMask = MaskOf(0);

 private:
  void OnApplicationPause(bool paused) override;

  void HandleTouch(const Touch& touch);
  void raycastItem(Vec2 pos);
  void PressSpawnBox(SceneObject& box);
  bool CanPick(const MergeItem& item) const;
  void startDragItem(MergeItem& item);
  void dragItem(Vec2 point);
  void EndTouch(Vec2 point);
  void DropHeldItem();
  bool onItemReleased(MergeItem& item, Vec2 point);
  const ItemTemplate* checkMerge(const MergeItem& item, const MergeItem& partner) const;
  Vec3 ScreenToLocalPoint(Vec2 point, float elevation) const;
  Vec3 WithinBorders(Vec3 point) const;
  MergeItem& CreateItem(const ItemTemplate& itemTemplate, Vec3 pos);

  MergeAreaListener* listener = nullptr;
  std::map<std::string, ItemTemplate> itemTemplateDic;
  std::vector<Handle<MergeItem>> itemsOnScene_;

  bool newItemButDown = false;
  Handle<SceneObject> currentSpawnBox;
  double nextCreateTime = 0;

  Handle<MergeItem> dragedItem;
  bool isDragStarted = false;
  // Where the touch began.
  Vec2 eventPos{0};
  double touchTime = 0, dragTime = 0;
  // A damped follower of the finger: an upright item leans by how far it lags.
  Vec3 localPos{0}, vel{0};
  Quat dragItemQuatZero = kNoRotation;
};

}  // namespace Vorne::Client

/*
 * Creates, finds and destroys the items on the merge board. Every spawn goes through CreateItem,
 * which enters the item in itemsOnScene_ and its type in the current day's list; DestroyItem takes
 * both out again. setItemList must come before anything that looks up a template by type,
 * including setMergeAreaData.
 */
#include "gameplay/board/merge_area.h"

#include <algorithm>
#include <bit>

#include "gameplay/day/game_manager.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace Vorne::Client {

namespace {

constexpr float kExplosionForce = 10, kExplosionRadius = 4;

// Pushes the bodies around the source outwards. The overlap also finds the source itself, which
// must stay where it is.
void Explode(const SceneObject& source) {
  const Vec3 center = source.Position();
  for (const Collider* collider : Physics::Get().OverlapSphere(center, kExplosionRadius))
    if (auto* body = collider->Object().Get<RigidBody>(); body && &body->Object() != &source)
      body->AddExplosionImpulse(kExplosionForce, center, kExplosionRadius);
}

}  // namespace

void MergeArea::setItemList(const ItemListSO& itemList) {
  itemTemplateDic.clear();
  for (const ItemTemplate& item : itemList.items)
    if (!itemTemplateDic.emplace(item.mergeObject.type, item).second)
      throw ArgumentException("Two item templates have the type " + item.mergeObject.type);
}

// Throws for an unknown type, so a caller never gets an empty template.
const ItemTemplate& MergeArea::getItemPrefByType(const std::string& type) const {
  const auto entry = itemTemplateDic.find(type);
  if (entry == itemTemplateDic.end()) throw Exception("type not found:" + type);
  return entry->second;
}

MergeItem& MergeArea::CreateItem(const ItemTemplate& itemTemplate, Vec3 pos) {
  const std::string& type = itemTemplate.mergeObject.type;
  SceneObject& object = container->Instantiate(itemTemplate.build, type);
  object.localPosition = pos;
  auto& item = object.Add<MergeItem>(itemTemplate.mergeObject);
  // Turns the mask into a layer number: a mask of 256, bit 8 alone, gives layer 8. If several bits
  // are set, the lowest counts.
  item.SetLayer(std::countr_zero(mergeItemMask));
  itemsOnScene_.emplace_back(item);
  // One entry per item, so a type is listed as often as it lies on the board. Without a current
  // day nothing is recorded.
  if (const DayRef& day = GameManager::currentDayData()) day->itemIdsOnScene.push_back(type);
  return item;
}

MergeItem& MergeArea::spawnItemNew(const ItemTemplate& itemTemplate, Vec3 startPos) {
  // The width and height of borders serve as upper limits, not as sizes: with x = -2 and width = 2
  // the item lands between -2 and 2.
  const float x = Random::Get().Range(borders.x, borders.width);
  const float z = Random::Get().Range(borders.y, borders.height);
  return spawnItemNew(itemTemplate, startPos, {x, 1, z});
}

MergeItem& MergeArea::spawnItemNew(const ItemTemplate& itemTemplate, Vec3 startPos, Vec3 targetPos) {
  MergeItem& item = CreateItem(itemTemplate, startPos);
  item.Throw(startPos, targetPos);
  return item;
}

MergeItem& MergeArea::spawnItemInitial(const ItemTemplate& itemTemplate, Vec3 startPos) {
  return CreateItem(itemTemplate, startPos);
}

MergeItem& MergeArea::spawnItemMerge(const ItemTemplate& itemTemplate, Vec3 pos) {
  MergeItem& item = CreateItem(itemTemplate, pos);
  SceneObject& object = item.Object();
  item.isActive = true;
  if (!item.mergeObject.limitRotation)
    object.localRotation = Euler({-35, Random::Get().Range(-180, 180), -57});

  // The effect belongs to the scene, not to the container, so it takes the item's world position
  // and does not depend on how long the item lives.
  SceneObject& effect = World::Get().Scene().Instantiate(mergeExpEffect, "MergeBurst");
  effect.SetPosition(object.Position());
  effect.DestroyAfter(1);

  // Pops up from 0.4 of its size to full size in 0.15 seconds.
  object.localScale = Vec3(0.4f);
  TweenScale(object, 1, 0.15f).SetEase(mergePopCurve);
  Explode(object);
  return item;
}

MergeItem* MergeArea::getItemByTypeOnPlayground(const std::string& type) const {
  // Items that are merging or already counted by checkItemsIfExist are passed over, so null does
  // not mean that the board has none of this type.
  for (const auto& item : itemsOnScene_)
    if (item->mergeObject.type == type && !item->isMerging && !item->isChecked) return item.Get();
  return nullptr;
}

std::vector<std::string> MergeArea::checkItemsIfExist(const std::vector<std::string>& ids) const {
  std::vector<std::string> found;
  for (const std::string& id : ids) {
    if (MergeItem* item = getItemByTypeOnPlayground(id)) {
      // Marks the item so that each id needs one of its own: two equal ids with a single such item
      // on the board yield one match.
      item->isChecked = true;
      found.push_back(id);
    }
  }
  // The marks must be cleared before returning, or later searches would skip these items.
  for (const auto& item : itemsOnScene_) item->isChecked = false;
  return found;
}

void MergeArea::RemoveItemByType(const std::string& type) {
  if (MergeItem* item = getItemByTypeOnPlayground(type)) DestroyItem(*item);
}

void MergeArea::DestroyItem(MergeItem& item) {
  std::erase(itemsOnScene_, Handle(item));
  if (const DayRef& day = GameManager::currentDayData()) {
    auto& ids = day->itemIdsOnScene;
    // Removes a single entry, as other items of the same type may remain on the board.
    if (const auto id = std::find(ids.begin(), ids.end(), item.mergeObject.type); id != ids.end())
      ids.erase(id);
  }
  // Comes last, because the item's type is still read above.
  item.Object().Destroy();
}

void MergeArea::clearItems() {
  // Unlike DestroyItem, this leaves the day's list of types as it is.
  for (; !itemsOnScene_.empty(); itemsOnScene_.pop_back()) itemsOnScene_.back()->Object().Destroy();
}

void MergeArea::GatherWithinBorders() {
  for (const auto& item : itemsOnScene_) {
    // The item in the player's hand and those flying or merging are already being moved, and a
    // throw would interfere.
    if (item == dragedItem || item->IsFlying() || item->isMerging) continue;
    const Vec3 at = item->Object().localPosition;
    if (const Vec3 within = WithinBorders(at); within != at) item->Throw(at, {within.x, 1, within.z});
  }
}

MergeAreaData MergeArea::getMergeAreaData() const {
  MergeAreaData data;
  // Positions and rotations are relative to the parent, just as setMergeAreaData applies them.
  for (const auto& item : itemsOnScene_)
    data.itemTransformData.push_back(
        {item->mergeObject.type, item->Object().localPosition, EulerAngles(item->Object().localRotation)});
  return data;
}

void MergeArea::setMergeAreaData(const MergeAreaData& data) {
  // Adds to the items already present and records each type in the current day's list, as any
  // spawn does. An unknown type throws and leaves the items before it on the board.
  for (const auto& [type, pos, rot] : data.itemTransformData)
    CreateItem(getItemPrefByType(type), pos).Object().localRotation = Euler(rot);
}

}  // namespace Vorne::Client

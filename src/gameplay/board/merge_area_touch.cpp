// The half of MergeArea that follows the finger.

#include <algorithm>
#include <cmath>
#include <utility>

#include "gameplay/board/board_layers.h"
#include "gameplay/board/merge_area.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_raycast.h"
#include "platform/scene/world.h"
#include "platform/ui/event_system.h"

namespace Vorne::Client {

namespace {

constexpr float kDragThresholdPixels = 10;
// How far beside an item a touch still picks it, and how far beside its partner an item still merges.
constexpr float kPickRadius = 0.2f, kMergeRadius = 0.7f;
constexpr float kMaxLeanDegrees = 60;

Vec2 Lifted(Vec2 point) { return point + Vec2(0, MergeArea::kDragLiftPixels); }

// What a sphere meets under a screen point, from 3 units above the floor to 2 beneath it.
std::vector<RaycastHit> SweepUnder(const Camera& camera, Vec2 point, float radius, LayerMask mask) {
  // The camera looks straight down, so its height is its distance to the floor: at height 10 the
  // sweep runs from depth 7 to depth 12.
  const float height = camera.Object().localPosition.y;
  const Vec3 near = camera.ScreenToWorldPoint(point, height - 3),
             far = camera.ScreenToWorldPoint(point, height + 2);
  return Physics::Get().SphereCastAll({near, Normalized(far - near)}, radius, glm::distance(near, far), mask);
}

MergeItem* ItemOf(const RaycastHit& hit) { return hit.collider->Object().GetInParent<MergeItem>(); }

// The highest item. Those less than a unit apart count as equally high, and the one in sight wins: a hull is
// larger than what it holds.
MergeItem& Topmost(const std::vector<MergeItem*>& items, const Ray& ray) {
  const auto heightOf = [](const MergeItem* item) { return item->Object().localPosition.y; };
  const float top = heightOf(*std::max_element(items.begin(), items.end(),
                                               [&](auto* a, auto* b) { return heightOf(a) < heightOf(b); }));
  MergeItem* topmost = nullptr;
  float nearest = INFINITY;
  for (MergeItem* item : items) {
    // With heights of 2, 1.4 and 0.5, the last is out and the distance to the visible mesh decides
    // between the other two.
    if (top - heightOf(item) >= 1) continue;
    // Taking the first item whatever its distance keeps the result set even when no distance is
    // below infinity. The list must not be empty.
    if (const float distance = DistanceToMeshes(item->Object(), ray); !topmost || distance < nearest) {
      topmost = item;
      nearest = distance;
    }
  }
  return *topmost;
}

}  // namespace

void MergeArea::onUpdate() {
  const auto& touches = Input::Get().Touches();
  // A touch may have ended while the board was not running.
  if (touches.empty() || touches[0].phase == TouchPhase::Began) {
    newItemButDown = false;
    DropHeldItem();
  }
  if (!touches.empty()) HandleTouch(touches[0]);
  // Runs after the touch, whose callbacks may add or remove items, so the list does not change
  // under the loop by their doing.
  for (const auto& item : itemsOnScene_) item->onUpdate();
}

void MergeArea::OnApplicationPause(bool paused) {
  if (paused) newItemButDown = false;
}

void MergeArea::onNewItemButton(const std::string& buttonName, Vec3 pos, bool consecutive) {
  listener->onSpawnButtonClick(buttonName, pos, consecutive);
}

void MergeArea::HandleTouch(const Touch& touch) {
  const double now = World::Get().Time();
  // With the default delays, a box pressed at 10 s repeats after 11.5 s, then at most once per
  // call, however short the interval. The listener can end this through `cancelConsecutiveSpawn`.
  if (newItemButDown && now > nextCreateTime) {
    onNewItemButton(currentSpawnBox->name, currentSpawnBox->Position(), true);
    nextCreateTime = now + newItemInterval;
  }

  if (!dragedItem) {
    if (touch.phase == TouchPhase::Began && !EventSystem::Get().Selected())
      raycastItem(eventPos = touch.position);
    else if (touch.phase == TouchPhase::Ended)
      newItemButDown = false;
  } else if (touch.phase == TouchPhase::Ended) {
    EndTouch(touch.position);
  } else if (isDragStarted) {
    dragItem(Lifted(touch.position));
  } else if (now - touchTime > pickupDelay ||
             (touch.phase == TouchPhase::Moved &&
              glm::distance(touch.position, eventPos) > kDragThresholdPixels)) {
    // The touch has lasted too long or moved too far for a tap. Until this flag is set, lifting
    // the finger counts as a click.
    isDragStarted = true;
    dragTime = now;
    // It floats over the others, instead of ploughing its partner away.
    dragedItem->col->isTrigger = true;
  }
}

void MergeArea::raycastItem(Vec2 pos) {
  const Ray ray = camera->ScreenPointToRay(pos);
  auto hits = Physics::Get().RaycastAll(ray, 100, mergeItemMask);
  // The wide sweep is a second try, made only when the exact ray meets nothing on the mask.
  if (hits.empty()) hits = SweepUnder(*camera, pos, kPickRadius, mergeItemMask);

  std::vector<MergeItem*> candidates;
  for (const RaycastHit& hit : hits) {
    // A spawn box among the hits wins over the items, even those already collected.
    if (hit.collider->Object().tag == kNewItemButtonTag) return PressSpawnBox(hit.collider->Object());
    if (MergeItem* item = ItemOf(hit); item && CanPick(*item)) candidates.push_back(item);
  }
  if (!candidates.empty()) startDragItem(Topmost(candidates, ray));
}

void MergeArea::PressSpawnBox(SceneObject& box) {
  currentSpawnBox = box;
  // Set before the listener is told, because it may cancel the repeats from within that call.
  newItemButDown = true;
  nextCreateTime = World::Get().Time() + newItemIntervalAfterTap;
  onNewItemButton(box.name, box.Position(), false);
}

bool MergeArea::CanPick(const MergeItem& item) const {
  // One caught before it is over the board would fall beside the tray.
  const Vec3 at = item.Object().localPosition;
  return !item.isMerging && (!item.IsFlying() || WithinBorders(at) == at);
}

void MergeArea::startDragItem(MergeItem& item) {
  dragedItem = item;
  item.Hold();
  localPos = item.Object().localPosition;
  vel = Vec3(0);
  const Quat rotation = item.Object().localRotation;
  dragItemQuatZero = TurnTowardUpright(rotation, AngleBetween(rotation * kUp, kUp));
  touchTime = World::Get().Time();
}

void MergeArea::dragItem(Vec2 point) {
  SceneObject& object = dragedItem->Object();
  const Vec3 target = ScreenToLocalPoint(point, itemElevation);
  // The item closes a tenth of the gap at first, 0.4 of it after 0.05 s and the whole from 0.15 s
  // on, so that it does not jump to the finger.
  const float follow = glm::min(1.f, float(World::Get().Time() - dragTime) * 6 + 0.1f);
  if (dragedItem->mergeObject.limitRotation) {
    // A damped spring, stepped once per call: from rest, a lag of 1 moves the follower by 0.2 and
    // leaves a speed of 0.12.
    const Vec3 lag = target - localPos;
    vel += 0.2f * lag;
    localPos += vel;
    vel *= 0.6f;
    // The lean rises steeply and then levels off: a lag of 0.1 gives about 21 degrees, 0.5 about
    // 56, and 1 or more the full 60.
    const float lean = kMaxLeanDegrees * (1 - std::pow(1 - glm::min(1.f, glm::length(lag)), 4.f));
    const Quat goal = Euler(Normalized(glm::cross(kUp, lag)) * lean) * dragItemQuatZero;
    object.localRotation = Blend(object.localRotation, goal, 0.3f);
  } else {
    object.localRotation =
        Euler(glm::cross(kUp, target - object.localPosition) * follow * 60.f) * object.localRotation;
  }
  // Moved last, since the roll above is measured by the gap still open.
  object.localPosition = Lerp(object.localPosition, target, follow);
}

void MergeArea::EndTouch(Vec2 point) {
  MergeItem& item = *dragedItem;
  if (!isDragStarted)
    listener->onItemClick(item);
  else if (onItemReleased(item, Lifted(point)))
    dragedItem = nullptr;
  // A merged item has been cleared from `dragedItem` by now, so it is not handed back to physics
  // here. The call still resets the drag flag.
  DropHeldItem();
}

void MergeArea::DropHeldItem() {
  if (const auto item = std::exchange(dragedItem, {})) item->LetGo();
  isDragStarted = false;
}

bool MergeArea::onItemReleased(MergeItem& item, Vec2 point) {
  const Vec3 dropPoint = ScreenToLocalPoint(point, itemElevation);
  // Beyond the borders the item stays behind the finger, and what counts is what the item is seen over.
  const Vec2 seenAt = camera->WorldToScreenPoint(container->TransformPoint(dropPoint));
  for (const RaycastHit& hit : SweepUnder(*camera, seenAt, kMergeRadius, Physics::kDefaultRaycastLayers)) {
    MergeItem* partner = ItemOf(hit);
    if (!partner || partner == &item || partner->isMerging) continue;
    // The first hit with a matching rule wins, so the order of the hits decides among several
    // partners.
    if (const ItemTemplate* result = checkMerge(item, *partner)) {
      item.Object().localPosition = dropPoint;
      listener->onMerge(item, *partner, *result, dropPoint);
      return true;
    }
  }
  return false;
}

// Only the dragged item's rules count, and the first match wins. A `selfMerge` rule also accepts a
// partner of the item's own type, whatever type it names.
const ItemTemplate* MergeArea::checkMerge(const MergeItem& item, const MergeItem& partner) const {
  const std::string& partnerType = partner.mergeObject.type;
  for (const MergePath& rule : item.mergeObject.mergePathList) {
    if (rule.mergableItemType != partnerType && !(rule.selfMerge && item.mergeObject.type == partnerType))
      continue;
    const ItemTemplate& result = getItemPrefByType(rule.targetItem);
    if (!result.build) throw Exception("Can't get the item by type:" + rule.targetItem);
    return &result;
  }
  return nullptr;
}

Vec3 MergeArea::ScreenToLocalPoint(Vec2 point, float elevation) const {
  const Vec3 world = camera->ScreenToWorldPoint(point, camera->Object().localPosition.y - elevation);
  // Clamping follows the change to board space, in which the borders are given.
  return WithinBorders(container->InverseTransformPoint(world));
}

Vec3 MergeArea::WithinBorders(Vec3 point) const {
  return {glm::clamp(point.x, borders.x, borders.width), point.y,
          glm::clamp(point.z, borders.y, borders.height)};
}

}  // namespace Vorne::Client

/*
 * Moves an item between physics, the player's hold and the air. While it is held or flying its
 * body is kinematic, and `flying_` tells the two apart. Fly checks that flag after each frame, so
 * clearing it in Hold is what stops a throw; LetGo gives the item back to physics.
 */
#include "gameplay/board/merge_item.h"

#include <cmath>

#include "gameplay/board/board_layers.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

namespace {

// An upright item is pushed back beyond the first tilt and never passes the second.
constexpr float kFreeTiltDegrees = 20, kMaxTiltDegrees = 50;
constexpr float kThrowHeight = 4;

bool IsShadow(const SceneObject& object) { return object.name.find("Shadow") != std::string::npos; }

std::vector<SceneObject*> PartsOf(const SceneObject& item) {
  return item.ChildCount() > 0 ? item.Child(0).Children() : std::vector<SceneObject*>();
}

void SetLayerOfTree(SceneObject& object, int layer) {
  object.layer = layer;
  for (SceneObject* child : object.Children())
    if (!IsShadow(*child)) SetLayerOfTree(*child, layer);
}

}  // namespace

Quat TurnTowardUpright(Quat rotation, float degrees) {
  return Euler(degrees * Normalized(glm::cross(rotation * kUp, kUp))) * rotation;
}

void MergeItem::Awake() {
  rb = Object().Get<RigidBody>();
  rb->drag = 1;
  col = Object().Get<Collider>();
  for (SceneObject* part : PartsOf(Object())) {
    if (!IsShadow(*part)) continue;
    part->SetActive(true);
    part->layer = kItemShadowLayer;
    if (auto* renderer = part->Get<MeshRenderer>()) renderer->castsShadows = false;
  }
}

void MergeItem::onUpdate() {
  if (!mergeObject.limitRotation || rb->isKinematic) return;
  Quat& rotation = Object().localRotation;
  const Vec3 up = rotation * kUp;
  float tilt = AngleBetween(up, kUp);
  if (tilt <= kFreeTiltDegrees) return;
  // At 65 degrees the item is turned back by 15 and loses its spin.
  if (tilt > kMaxTiltDegrees) {
    rotation = TurnTowardUpright(rotation, tilt - kMaxTiltDegrees);
    rb->angularVelocity = Vec3(0);
    rb->WakeUp();
    tilt = kMaxTiltDegrees;
  }
  // The push grows with the fourth power: a tilt of 35 gives an excess of 0.5 and a factor of 2 *
  // 0.0625 = 0.125, while 50 gives 2.
  const float excess = (tilt - kFreeTiltDegrees) / (kMaxTiltDegrees - kFreeTiltDegrees);
  rb->angularVelocity += 2 * std::pow(excess, 4.f) * glm::cross(up, kUp);
}

void MergeItem::SetLayer(int layer) { SetLayerOfTree(Object(), layer); }

void MergeItem::ShowInMergeEffect() {
  for (SceneObject* part : PartsOf(Object())) {
    if (IsShadow(*part))
      part->SetActive(false);
    else
      part->layer = kMergeEffectLayer;
  }
}

void MergeItem::Throw(Vec3 start, Vec3 target) {
  rb->isKinematic = col->isTrigger = flying_ = true;
  Fly(start, target);
}

Task<> MergeItem::Fly(Vec3 start, Vec3 target) {
  Random& random = Random::Get();
  const Vec3 axis = Normalized({random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
  for (float t = 0; t < 1;) {
    const float seconds = World::Get().DeltaTime();
    t += seconds;
    SceneObject& object = Object();
    // The arc peaks 4 units up at t = 0.5. The last step may carry t beyond 1, so the lerp is
    // clamped.
    object.localPosition = Lerp(start, target, Clamp01(t)) + kUp * (kThrowHeight * std::sin(3.1415f * t));
    object.localScale = Vec3(0.6f + 0.4f * t);
    object.localRotation *= AngleAxis(seconds * 360 * random.Range(0.5f, 2.f), axis);
    co_await NextFrame();
    // Whoever caught the item now holds it, so the landing below must not release it.
    if (!flying_) co_return;
  }
  flying_ = false;
  isActive = true;
  LetGo();
}

void MergeItem::Hold() {
  rb->isKinematic = true;
  if (!std::exchange(flying_, false)) return;
  // An item caught in the air never reaches the end of Fly, so its scale and `isActive` are set
  // here.
  Object().localScale = Vec3(1);
  isActive = true;
}

void MergeItem::LetGo() { rb->isKinematic = col->isTrigger = false; }

}  // namespace Vorne::Client

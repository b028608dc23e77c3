#pragma once

#include "gameplay/board/merge_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Vorne::Client {

// An item on the board.
class MergeItem final : public Component {
 public:
  explicit MergeItem(MergeObject data) : mergeObject(std::move(data)) {}

  // The tilt limiter, for items that must stay upright.
  void onUpdate();

  // Moves the object and all beneath it, but for its shadow quads.
  void SetLayer(int layer);
  // Hands the visible parts to the merge effect's camera and hides the shadow quads.
  void ShowInMergeEffect();

  // Throws it in a spinning arc of one second, between two points in board space.
  void Throw(Vec3 start, Vec3 target);
  bool IsFlying() const { return flying_; }
  // Takes it from physics, or out of the air, and keeps it where it is.
  void Hold();
  void LetGo();

  MergeObject mergeObject;
  // Used only while an order is matched against the board.
  bool isChecked = false;
  Handle<RigidBody> rb;
  Handle<Collider> col;
  // It has landed from its throw, or came out of a merge.
  bool isActive = false;
  // One of the two items of a running merge. It cannot be picked, merged, sold or delivered.
  bool isMerging = false;

 private:
  void Awake() override;
  Task<> Fly(Vec3 start, Vec3 target);

  bool flying_ = false;
};

// The rotation that stands an object of that rotation up by `degrees`.
Quat TurnTowardUpright(Quat rotation, float degrees);

}  // namespace Vorne::Client

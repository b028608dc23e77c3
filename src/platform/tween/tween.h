#pragma once

// Tweens run on game time, ease out-quad unless told otherwise, start from the value at their creation and
// end with their target object. A killed tween does not complete. UI tweens are in ui/ui_tweens.h.

#include <memory>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/scene/handle.h"
#include "platform/tween/ease.h"

namespace Vorne {

class SceneObject;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // `step` receives the eased progress; incremental loops carry it past 1.
  Tween(SceneObject& target, float seconds, std::function<void(float)> step);

  Tween& SetEase(EaseFunction ease);
  Tween& SetLoops(int count, LoopType type);
  Tween& OnComplete(std::function<void()> callback);
  void Kill();

 private:
  friend class Tweens;
  struct State;
  std::shared_ptr<State> state_;
};

class Tweens final : public Ambient<Tweens> {
 public:
  // Kills every tween on that object.
  void Kill(const SceneObject& target);
  void Advance(float seconds);

 private:
  friend class Tween;
  std::vector<std::shared_ptr<Tween::State>> running_;
};

Tween TweenLocalMove(SceneObject& target, Vec3 to, float seconds);
Tween TweenScale(SceneObject& target, Vec3 to, float seconds);
Tween TweenScale(SceneObject& target, float to, float seconds);
// Turns by Euler angles from the present rotation.
Tween TweenRotateBy(SceneObject& target, Vec3 degrees, float seconds);

struct Shake {
  float seconds = 0.1f;
  Vec3 strength{1};
  int vibrato = 1;
  // How far, in degrees, each swing may stray from the direction of `strength`.
  float randomness = 90;
  bool fadeOut = true;
};

// Hands `apply` an offset that swings about zero and ends there.
Tween TweenShake(SceneObject& target, Shake shake, std::function<void(Vec3 offset)> apply);
// Shakes about a scale of `rest`, so that overlapping shakes cannot leave the object deformed.
Tween TweenShakeScale(SceneObject& target, Shake shake, Vec3 rest = Vec3(1));

}  // namespace Vorne

/*
 * Runs timed changes on scene objects. Creating a Tween puts its state in the list that Tweens
 * keeps, and Tweens::Advance turns elapsed time into eased progress for the step function. The
 * target handle doubles as the running flag: finishing, killing or losing the object empties it,
 * and the end of the next pass drops the state. The Tween value shares that state, so settings
 * chained after construction still reach it.
 */
#include "platform/tween/tween.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

namespace Vorne {

struct Tween::State {
  Handle<SceneObject> target;
  float seconds = 0;
  std::function<void(float)> step;
  EaseFunction ease = Ease::OutQuad;
  std::function<void()> onComplete;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  double elapsed = 0;

  void Advance(float deltaSeconds) {
    if (!target) return;
    elapsed += deltaSeconds;
    // Counts loops as a fraction: 2.5 s into loops of 1 s is loop 2 at t = 0.5. A finite tween of
    // zero length has all its turns done at once.
    const double turns = seconds > 0 ? elapsed / seconds : loops;
    // The tolerance lets a sum that rounding leaves just short of the last turn count as the end.
    const bool finished = loops != kForever && turns >= loops - 1e-5;
    // The end is pinned to the last loop at t = 1, however far the frame overshoots. A Yoyo of 2
    // loops ends in loop 1, whose reversed progress is 0.
    const int loop = finished ? loops - 1 : int(turns);
    const float t = finished ? 1 : float(turns - loop);
    // Cleared before the callbacks, so the tween is over even if one of them throws.
    if (finished) target = nullptr;
    if (loopType == LoopType::Incremental)
      step(float(loop) + ease(t));
    else
      step(ease(loopType == LoopType::Yoyo && loop % 2 ? 1 - t : t));
    if (finished && onComplete) onComplete();
  }
};

Tween::Tween(SceneObject& target, float seconds, std::function<void(float)> step)
    : state_(std::make_shared<State>()) {
  state_->target = target;
  state_->seconds = seconds;
  state_->step = std::move(step);
  Tweens::Get().running_.push_back(state_);
}

Tween& Tween::SetEase(EaseFunction ease) {
  state_->ease = std::move(ease);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  state_->loops = count;
  state_->loopType = type;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  state_->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (state_) state_->target = nullptr;
}

void Tweens::Kill(const SceneObject& target) {
  for (const auto& tween : running_)
    if (tween->target.Get() == &target) tween->target = nullptr;
}

void Tweens::Advance(float seconds) {
  // Walks a copy, since a callback may start tweens and grow the list; those wait for the next
  // pass. The target is tested here because an earlier step may have killed this tween.
  for (const auto& tween : std::vector(running_))
    if (tween->target) Log::Guard([&] { tween->Advance(seconds); });
  std::erase_if(running_, [](const auto& tween) { return !tween->target; });
}

Tween TweenLocalMove(SceneObject& target, Vec3 to, float seconds) {
  // State::Advance tests the handle before it calls the step, which is why the step can hold a
  // plain reference.
  return {target, seconds,
          [&target, from = target.localPosition, to](float t) { target.localPosition = Lerp(from, to, t); }};
}

Tween TweenScale(SceneObject& target, Vec3 to, float seconds) {
  return {target, seconds,
          [&target, from = target.localScale, to](float t) { target.localScale = Lerp(from, to, t); }};
}

Tween TweenScale(SceneObject& target, float to, float seconds) {
  return TweenScale(target, Vec3(to), seconds);
}

Tween TweenRotateBy(SceneObject& target, Vec3 degrees, float seconds) {
  return {target, seconds, [&target, from = target.localRotation, degrees](float t) {
            // Scales the angles instead of blending two rotations, so 360 degrees is a full turn,
            // with 180 at t = 0.5.
            target.localRotation = from * Euler(degrees * t);
          }};
}

Tween TweenShake(SceneObject& target, Shake shake, std::function<void(Vec3)> apply) {
  // Seeded by the object, so that looks never disturb the game's own random sequence.
  const float stray = RandomStream(target.InstanceId()).Range(-shake.randomness, shake.randomness);
  const Vec3 swing = AngleAxis(stray / 2, kForward) * shake.strength;
  const auto step = [=](float t) {
    // A vibrato of 1 swings out and back; 2 then swings to the other side as well. The end is an
    // exact zero, which a float sine would miss.
    apply(t < 1 ? swing * std::sin(kPi * float(shake.vibrato) * t) * (shake.fadeOut ? 1 - t : 1) : Vec3(0));
  };
  // Keeps the swings evenly timed, where the default ease would crowd them at the start.
  return Tween(target, shake.seconds, step).SetEase(Ease::Linear);
}

Tween TweenShakeScale(SceneObject& target, Shake shake, Vec3 rest) {
  return TweenShake(target, shake, [&target, rest](Vec3 offset) { target.localScale = rest + offset; });
}

}  // namespace Vorne

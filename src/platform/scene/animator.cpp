/*
 * Advances the playing clip by the frame time and poses it; an empty name plays nothing.
 */
#include "platform/scene/animator.h"

#include "platform/scene/world.h"

namespace Vorne {

void Animator::Play(const std::string& name) {
  if (!clips_.contains(name)) throw ArgumentException("There is no animation clip named " + name);
  playing_ = name;
  elapsed_ = 0;
  clips_[name].pose(0);
}

void Animator::Update() {
  if (playing_.empty()) return;
  const Clip& clip = clips_.at(playing_);
  elapsed_ += World::Get().DeltaTime();
  clip.pose(Clamp01(elapsed_ / clip.seconds));
  if (elapsed_ < clip.seconds) return;
  // Carries the overshoot into the next clip: 1.05 of 1 second leaves 0.05.
  elapsed_ -= clip.seconds;
  playing_ = clip.next;
}

}  // namespace Vorne

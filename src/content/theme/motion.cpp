/*
 * Awake keeps the resting position once and OnEnable works from that copy, so an entrance cut
 * short halfway can't shift where the next one ends.
 */
#include "content/theme/motion.h"

#include "platform/ui/rect_transform.h"

namespace Vorne::Client {

void Entrance::Awake() { rest_ = Object().Rectangle().AnchoredPosition(); }

void Entrance::OnEnable() {
  const auto pose = [this](float t) {
    Object().localScale = Vec3(Lerp(def_.scale, 1.f, t));
    Object().Rectangle().SetAnchoredPosition(rest_ + def_.offset * (1 - t));
  };
  pose(0);
  tween_ = Tween(Object(), def_.seconds, pose).SetEase(Ease::OutBack);
}

}  // namespace Vorne::Client

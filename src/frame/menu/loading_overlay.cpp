/*
 * Sets three pictures turning without end, and completes showing and hiding at once, calling back
 * before the call returns.
 */
#include "frame/menu/loading_overlay.h"

#include "platform/tween/tween.h"

namespace Vorne::Client {

namespace {

void TurnForever(RectTransform& picture, float degrees, float seconds, LoopType loop, EaseFunction ease) {
  TweenRotateBy(picture.Object(), {0, 0, degrees}, seconds).SetLoops(Tween::kForever, loop).SetEase(ease);
}

}  // namespace

void LoadingOverlay::OnEnable() {
  // Each round adds to the last, so two of -180 make a full turn in 4 s; the hat swings 20 degrees
  // and back instead.
  TurnForever(*rotatingBG, -180, 2, LoopType::Incremental, Ease::Flash);
  TurnForever(*chefHat, 20, 0.5f, LoopType::Yoyo, Ease::InOutQuart);
  TurnForever(*loadingRing, -180, 0.5f, LoopType::Incremental, Ease::Flash);
}

void LoadingOverlay::PlayShowAnimation(Callback onCompleted) {
  isActive_ = true;
  if (onCompleted) onCompleted();
}

void LoadingOverlay::PlayHideAnimation(Callback onCompleted) {
  isActive_ = false;
  if (onCompleted) onCompleted();
}

}  // namespace Vorne::Client

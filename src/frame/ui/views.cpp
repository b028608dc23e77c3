/*
 * Implements how each kind of view comes and goes. Every animation ends in the callback from
 * Arrive, which first updates isActive_ and then tells the caller. A show on an active view and a
 * hide on an inactive one return without calling back, so callers that rely on the callback must
 * check the state first.
 */
#include "frame/ui/views.h"

#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"
#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_tweens.h"

namespace Vorne::Client {

namespace {

constexpr float kAnimationSeconds = 0.25f;

// The last step of an animation: the view takes its new state, and the caller is told.
IView::Callback Arrive(bool& isActive, bool state, IView::Callback onCompleted) {
  // The flag is held by reference, so the view must still exist when this runs. It is set before
  // onCompleted because that callback may destroy the view, as the UI system's hide callbacks do.
  return [&isActive, state, onCompleted = std::move(onCompleted)] {
    isActive = state;
    if (onCompleted) onCompleted();
  };
}

void SlideIn(RectTransform& rect, float fromHeight, IView::Callback onArrived) {
  // Moves the view out at once, so that it does not appear in place before the tween's first step.
  rect.SetAnchoredPosition({0, fromHeight});
  TweenAnchoredPosition(rect, {0, 0}, kAnimationSeconds).OnComplete(std::move(onArrived));
}

void SlideOut(RectTransform& rect, float toHeight, IView::Callback onArrived) {
  // Starts from wherever the view is, so an overlay caught halfway in leaves from there without a
  // jump.
  TweenAnchoredPosition(rect, {0, toHeight}, kAnimationSeconds).OnComplete(std::move(onArrived));
}

}  // namespace

void BaseView::PlayShowAnimation(Callback onCompleted) {
  if (!isActive_) SlideIn(viewRect(), viewRect().Size().y, Arrive(isActive_, true, std::move(onCompleted)));
}

void BaseView::PlayHideAnimation(Callback onCompleted) {
  if (isActive_) SlideOut(viewRect(), viewRect().Size().y, Arrive(isActive_, false, std::move(onCompleted)));
}

void BaseScreen::PlayShowAnimation(Callback onCompleted) {
  // Negative, as the screen comes from below: on a display 1920 high it starts at -1920.
  if (!isActive_)
    SlideIn(viewRect(), -Screen::Get().Size().y, Arrive(isActive_, true, std::move(onCompleted)));
}

void BaseScreen::PlayHideAnimation(Callback onCompleted) {
  if (isActive_)
    SlideOut(viewRect(), -Screen::Get().Size().y, Arrive(isActive_, false, std::move(onCompleted)));
}

void BasePopup::PlayShowAnimation(Callback onCompleted) {
  if (isActive_) return;
  Object().localScale = Vec3(0);
  TweenScale(Object(), 1.f, kAnimationSeconds).OnComplete(Arrive(isActive_, true, std::move(onCompleted)));
}

void BasePopup::PlayHideAnimation(Callback onCompleted) {
  if (!isActive_) return;
  TweenScale(Object(), 0.f, kAnimationSeconds).OnComplete(Arrive(isActive_, false, std::move(onCompleted)));
}

int BasePopup::SortingOrder() const { return Handle(Object().Get<Canvas>())->sortingOrder; }
void BasePopup::SetSortingOrder(int order) { Handle(Object().Get<Canvas>())->sortingOrder = order; }

// Goes through the UI system, not straight to PlayHideAnimation, so that the popup is also
// destroyed and its entry erased.
void BasePopup::Hide() { GameCoordinator::Instance().UISystem->HidePopup(*this); }

void BaseOverlay::PlayShowAnimation(Callback onCompleted) {
  if (isActive_) return;
  // Set at the start, unlike in the other kinds, so that a hide during the slide is accepted.
  isActive_ = true;
  Tweens::Get().Kill(Object());
  SlideIn(viewRect(), SlideDistance(), Arrive(isActive_, true, std::move(onCompleted)));
}

void BaseOverlay::PlayHideAnimation(Callback onCompleted) {
  if (!isActive_) return;
  // Stops a show that is still running; two slides must not pull at the same rectangle.
  Tweens::Get().Kill(Object());
  SlideOut(viewRect(), SlideDistance(), Arrive(isActive_, false, std::move(onCompleted)));
}

void BasePanel::PlayShowAnimation(Callback onCompleted) {
  // Runs the callback immediately, so onCompleted has been called before this returns.
  if (!isActive_) Arrive(isActive_, true, std::move(onCompleted))();
}

void BasePanel::PlayHideAnimation(Callback onCompleted) {
  if (isActive_) Arrive(isActive_, false, std::move(onCompleted))();
}

}  // namespace Vorne::Client

/*
 * Fades the tutorial's step views in and out and controls when they take touches. The base class
 * holds the fade and the touch flags; the derived steps wrap the caller's callback with `Then` to
 * add the hand animation or the currency overlay. The callback runs when a fade ends.
 */
#include "gameplay/tutorial/ftue_steps.h"

#include "frame/menu/currency_overlay.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"
#include "gameplay/tutorial/ftue_system.h"
#include "platform/ui/ui_tweens.h"

namespace Vorne::Client {

namespace {

constexpr float kFadeSeconds = 0.3f;

// The caller's callback, which may be empty, followed by the view's own part.
IView::Callback Then(IView::Callback first, IView::Callback second) {
  // Captured by value, because the fade ends after this function has returned.
  return [first, second] {
    if (first) first();
    second();
  };
}

}  // namespace

void BaseFtueStep::Awake() {
  _canvasGroup = Object().Get<CanvasGroup>();
  // The step starts invisible and lets touches through to what lies below.
  _canvasGroup->alpha = 0;
  _canvasGroup->blocksRaycasts = false;
}

void BaseFtueStep::Init(const std::string& titleText, bool showTapToContinue) {
  title->SetText(titleText);
  tapToContinueButton->Object().SetActive(showTapToContinue);
  if (showTapToContinue) tapToContinueButton->onClick.Add([this] { OnTapToContinueButtonClick(); });
}

void BaseFtueStep::OnTapToContinueButtonClick() { GameCoordinator::Instance().FtueSystem()->NextStep(); }

void BaseFtueStep::PlayShowAnimation(Callback onCompleted) {
  // Touches are caught from the first frame of the fade, but the step's own controls respond only
  // once it has ended.
  _canvasGroup->blocksRaycasts = true;
  // Before the callback, which may go straight on to hide this step.
  Fade(1, [this, onCompleted] {
    _canvasGroup->interactable = true;
    if (onCompleted) onCompleted();
  });
}

void BaseFtueStep::PlayHideAnimation(Callback onCompleted) {
  SetTouchable(false);
  Fade(0, std::move(onCompleted));
}

void BaseFtueStep::Fade(float alpha, Callback onCompleted) {
  TweenFade(*_canvasGroup, alpha, kFadeSeconds).OnComplete([this, alpha, onCompleted] {
    // Set ahead of the callback, so that code run from there sees the new state.
    isActive_ = alpha > 0;
    if (onCompleted) onCompleted();
  });
}

void BaseFtueStep::SetTouchable(bool touchable) {
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = touchable;
}

void PointingFtueStep::PlayShowAnimation(Callback onCompleted) {
  BaseFtueStep::PlayShowAnimation(
      Then(std::move(onCompleted), [this] { handAnimator->SetTrigger("Enter"); }));
}

void FtueStep2::PlayShowAnimation(Callback onCompleted) {
  // Makes this step touchable at once instead of after the fade.
  SetTouchable(true);
  PointingFtueStep::PlayShowAnimation(std::move(onCompleted));
}

// Bypasses the base version, which would turn touches off before the fade. Here they go off at its
// end, after the caller's callback.
void FtueStep2::PlayHideAnimation(Callback onCompleted) {
  Fade(0, Then(std::move(onCompleted), [this] {
         handAnimator->SetTrigger("Exit");
         SetTouchable(false);
       }));
}

void FtueStep3::PlayShowAnimation(Callback onCompleted) {
  // The overlay appears only after the fade and the caller's callback, just before the hand's
  // "Enter" trigger.
  PointingFtueStep::PlayShowAnimation(Then(std::move(onCompleted), [] {
    GameCoordinator::Instance().UISystem->ShowOverlay(OverlayType::CurrencyOverlay, [](IOverlay& wallet) {
      wallet.As<CurrencyOverlay>().SetCurrenciesToShow(true, true, false, false);
    });
  }));
}

void FtueStep3::PlayHideAnimation(Callback onCompleted) {
  BaseFtueStep::PlayHideAnimation(Then(std::move(onCompleted), [] {
    GameCoordinator::Instance().UISystem->HideOverlay(OverlayType::CurrencyOverlay);
  }));
}

}  // namespace Vorne::Client

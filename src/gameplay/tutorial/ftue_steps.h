#pragma once

// The views of the tutorial's steps. Each fades the canvas group on its own object.

#include "frame/ui/views.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

class BaseFtueStep : public ViewComponent<IView> {
 public:
  Handle<Text> title;
  Handle<Button> tapToContinueButton;

  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
  virtual void Init(const std::string& titleText, bool showTapToContinue);
  virtual void OnTapToContinueButtonClick();

 protected:
  void Fade(float alpha, Callback onCompleted);
  void SetTouchable(bool touchable);

  Handle<CanvasGroup> _canvasGroup;

 private:
  void Awake() override;
};

// A step with a pointing hand, whose triggers are "Enter" and "Exit".
class PointingFtueStep : public BaseFtueStep {
 public:
  Handle<Animator> handAnimator;

  void PlayShowAnimation(Callback onCompleted) override;
};

// Introduces the customer, and points at a spawn box.
class FtueStep1 final : public PointingFtueStep {};

// Shows how to merge.
class FtueStep2 final : public PointingFtueStep {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
};

// Points at the send button, under the coins and likes of the wallet bar.
class FtueStep3 final : public PointingFtueStep {
 public:
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;
};

}  // namespace Vorne::Client

#pragma once

#include "frame/ui/views.h"

namespace Vorne::Client {

// Covers a wait for the backend. It comes and goes at once.
class LoadingOverlay final : public BaseOverlay {
 public:
  Handle<RectTransform> rotatingBG, chefHat, loadingRing;

  OverlayType type() const override { return OverlayType::LoadingOverlay; }
  void PlayShowAnimation(Callback onCompleted) override;
  void PlayHideAnimation(Callback onCompleted) override;

 private:
  void OnEnable() override;
};

}  // namespace Vorne::Client

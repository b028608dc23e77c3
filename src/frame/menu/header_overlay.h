#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

// The header with the back button. It is part of a screen's template, and is never shown by name.
class HeaderOverlay final : public BaseOverlay {
 public:
  Handle<Button> backButton;

  OverlayType type() const override { return OverlayType::HeaderOverlay; }

  // Leaves the day, or else goes back one screen. It is off during the tutorial.
  void OnBackClicked();

 private:
  void OnEnable() override;
};

}  // namespace Vorne::Client

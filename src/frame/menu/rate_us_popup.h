#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

// Asks whether the player likes the game. Whoever shows it decides what each button does, hiding included.
class RateUsPopup final : public BasePopup {
 public:
  // May be empty.
  using Action = std::function<void(IPopup&)>;

  Handle<Button> closeButton, positiveButton, negativeButton;

  PopupType popupType() const override { return PopupType::RateUsPopup; }

  void SetContent(Action positiveAction, Action negativeAction, Action closeAction);

 private:
  void Bind(Button& button, Action action);
};

}  // namespace Vorne::Client

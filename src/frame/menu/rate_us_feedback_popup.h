#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Vorne::Client {

// Takes a written feedback and sends it, or the player's dismissal, to the backend.
class RateUsFeedbackPopup final : public BasePopup {
 public:
  Handle<Button> closeButton, sendbutton;
  Handle<InputField> inputText;

  PopupType popupType() const override { return PopupType::RateUsFeedbackPopup; }

  // Reports a dismissal, also after a feedback was sent, and hides the popup.
  void ClosePopup();

 private:
  void OnEnable() override;
  void Send();

  Task<> lastRating_;
};

}  // namespace Vorne::Client

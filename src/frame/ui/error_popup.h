#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// The failure dialog. Its wording is its template's; it offers to contact the makers, or one custom button.
class ErrorPopup final : public BasePopup {
 public:
  // The parents of the last two are their rows.
  Handle<Button> close, contactUs, customButton;
  Handle<Text> customButtonText;

  PopupType popupType() const override { return PopupType::ErrorPopup; }

  // Takes the place of the contact button. The popup stays open unless the action hides it.
  void SetCustomButton(Callback action, const std::string& buttonText);
  void SendEmail();

 private:
  void OnEnable() override;
};

}  // namespace Vorne::Client

/*
 * Switches the failure dialog between its contact button and a custom one, by showing one row and
 * hiding the other.
 */
#include "frame/ui/error_popup.h"

#include "frame/ui/feedback_mail.h"

namespace Vorne::Client {

namespace {

void ShowRowOf(const Button& button, bool shown) { button.Object().Parent()->SetActive(shown); }

}  // namespace

void ErrorPopup::OnEnable() {
  WhileEnabled(close->onClick, [this] { Hide(); });
  WhileEnabled(contactUs->onClick, [this] { SendEmail(); });
  // Enabling brings the contact row back, so SetCustomButton has to come after it.
  ShowRowOf(*contactUs, true);
  ShowRowOf(*customButton, false);
}

void ErrorPopup::SetCustomButton(Callback action, const std::string& buttonText) {
  ShowRowOf(*contactUs, false);
  ShowRowOf(*customButton, true);
  customButtonText->SetText(buttonText);
  // Without an action the button still shows, but gains no handler.
  if (action) customButton->onClick.Add(std::move(action));
}

void ErrorPopup::SendEmail() { SendFeedbackMail(); }

}  // namespace Vorne::Client

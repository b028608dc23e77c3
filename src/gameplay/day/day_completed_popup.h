/*
 * A popup that shows three ready-made texts and passes a press on its continue button to a
 * callback.
 */
#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client::Popups {

// Closes a completed day with what it earned.
class DayCompletedPopup final : public BasePopup {
 public:
  Handle<Text> dayText, likesText, coinsText;
  Handle<Button> continueButton, watchAdButton;

  PopupType popupType() const override { return PopupType::DayCompletedPopup; }

  // The handles must be set before this call, which writes through them.
  void SetContent(const std::string& day, const std::string& likes, const std::string& coins,
                  Callback continueAction);
};

}  // namespace Vorne::Client::Popups

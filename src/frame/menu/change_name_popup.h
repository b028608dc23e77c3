#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Vorne::Client {

// Lets the player choose a new user name. It stays open until the backend has taken one.
class ChangeNamePopup final : public BasePopup {
 public:
  Handle<Button> closeButton, doneButton;
  Handle<InputField> nameField;

  PopupType popupType() const override { return PopupType::ChangeNamePopup; }

  void OnCloseButtonClicked() { Hide(); }
  // Ignored while a rename is under way.
  void OnDoneButtonClicked();

 private:
  void OnEnable() override;
  Task<> Rename(std::string name);
  void Refuse(std::string reason) const;

  bool renaming_ = false;
};

}  // namespace Vorne::Client

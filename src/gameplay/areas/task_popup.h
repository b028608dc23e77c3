#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// Shows how far the restaurant's area is restored, and completes its next task.
class TaskPopup final : public BasePopup {
 public:
  Handle<Button> closeButton, taskButton1;
  Handle<Text> title, areaProgressText;
  Handle<Image> areaProgressFillImage;

  PopupType popupType() const override { return PopupType::TaskPopup; }
  void SetTitle(std::string text) { title->SetText(std::move(text)); }

 private:
  void OnEnable() override;
  void CompleteTask();
};

}  // namespace Vorne::Client

#pragma once

#include "frame/ui/views.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// The home page: the restaurant, and the button that starts the day.
class MainViewPanel final : public MainMenuScreenBasePanel {
 public:
  Handle<Text> dayBtnText;
  // Marks a day that was begun and not completed.
  Handle<SceneObject> ContText;
  Handle<Image> rawImage;
  int currentDay = 0;

  PanelType type() const override { return PanelType::MainViewPanel; }
  void OnFocus() override;
  void OnUnFocus() override { focused_ = false; }

  void onPlayButtonClick();
  void OnTasksButtonClicked();
  void onPopButtonClick();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Task<> ShowDay();
  void ShowDayNumber(int day);
  Task<> ShowWalletBar();

  bool focused_ = false;
};

}  // namespace Vorne::Client

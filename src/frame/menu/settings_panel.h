#pragma once

#include "frame/startup/resources_system.h"
#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

// The menu's last page: the player's name and id, the three switches, account linking and ways to reach the
// makers.
class SettingsPanel final : public MainMenuScreenBasePanel {
 public:
  // The third child of each is its knob.
  Handle<Button> soundButton, musicButton, vibrationButton;
  // How far a knob rests from the middle: to the right when on.
  int OnOffPos = 75;

  Handle<Text> versionText, userID, changeNameText;
  Handle<Button> userIDCopyButton, changeNameButton;
  Handle<Button> policyButton, termsButton, contactUsButton, rateAppButton;
  Handle<Button> connectFacebookButton, unLinkFacebookButton, connectApplebutton, unLinkAppleButton;

  PanelType type() const override { return PanelType::SettingsPanel; }
  void OnFocus() override;

 private:
  void OnEnable() override;

  void BindSwitch(Button& button, SettingsToggleButtonType type, bool SavedSettings::*isOn);
  void BindLinks();
  void BindAccounts();
  void ApplySavedSettings();
  void SlideKnob(const Button& button, bool on) const;

  void OnFacebookLinked();
  // The Apple buttons stay hidden either way.
  void OnAppleLinked() {}
  void OnNameChanged();
};

}  // namespace Vorne::Client

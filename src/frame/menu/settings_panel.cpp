/*
 * Fills the settings page whenever it is enabled and wires its buttons. A press on a switch goes
 * to the resources system, which holds the state, and the knob then moves to the value read back
 * from there. The name and the Facebook buttons follow events, and are also set once on enabling.
 */
#include "frame/menu/settings_panel.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/copy_to_clipboard.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/feedback_mail.h"
#include "frame/ui/open_link.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/backend/log_failure.h"
#include "platform/ui/ui_tweens.h"
#include "services/accounts/account_linking.h"
#include "services/accounts/social_connect_system.h"
#include "services/attribution/analytic_constants.h"
#include "services/notifications/in_app_review_system.h"

namespace Vorne::Client {

namespace {

constexpr float kSlideSeconds = 0.35f;

GameCoordinator& Game() { return GameCoordinator::Instance(); }

void OpenWebPage(const char* path) {
  // The two parts are joined without a separator, so the path brings its own slash.
  const std::string url = Game().resourcesSystem->Services().webSiteUrl + path;
  OpenLink(url, "The page is at " + url);
}

}  // namespace

void SettingsPanel::OnEnable() {
  MainMenuScreenBasePanel::OnEnable();
  const MergeEditorData& configuration = Game().resourcesSystem->MergeData();
  versionText->SetText(fmt::format("{0} / {1}", configuration.clientVersion, configuration.buildNumber));

  BindSwitch(*soundButton, SettingsToggleButtonType::Sound, &SavedSettings::isSoundOn);
  BindSwitch(*musicButton, SettingsToggleButtonType::Music, &SavedSettings::isMusicOn);
  BindSwitch(*vibrationButton, SettingsToggleButtonType::Vibration, &SavedSettings::isVibrationOn);

  userID->SetText("USER ID:\n" + Game().nakamaSystem->UserId());
  WhileEnabled(userIDCopyButton->onClick, [] { CopyToClipboard::CopyText(Game().nakamaSystem->UserId()); });
  WhileEnabled(changeNameButton->onClick, [] { Game().UISystem->ShowPopup(PopupType::ChangeNamePopup); });
  WhileEnabled(CustomEvents::Get().NameChanged, [this] { OnNameChanged(); });
  // The handler above hears only later changes, so the current name is read once here.
  OnNameChanged();

  BindLinks();
  BindAccounts();
  ApplySavedSettings();
}

void SettingsPanel::OnFocus() {
  // The home page's OnUnFocus leaves the wallet bar up, so this page takes it down.
  Game().UISystem->HideOverlay(OverlayType::CurrencyOverlay);
  Game().analytics->ScreenViewed(AnalyticConstants::SETTINGSCREEN, "");
}

// The pointer to member lets one handler serve all three switches: it names which saved flag to
// read after the toggle. The button is held by reference and must outlive the binding.
void SettingsPanel::BindSwitch(Button& button, SettingsToggleButtonType type, bool SavedSettings::*isOn) {
  WhileEnabled(button.onClick, [=, this, &button] {
    Game().resourcesSystem->ToggleSettings(type);
    SlideKnob(button, Game().resourcesSystem->SavedSettingsData().*isOn);
  });
}

void SettingsPanel::BindLinks() {
  WhileEnabled(policyButton->onClick, [] { OpenWebPage("/pp"); });
  WhileEnabled(termsButton->onClick, [] { OpenWebPage("/tos"); });
  WhileEnabled(contactUsButton->onClick, SendFeedbackMail);
  WhileEnabled(rateAppButton->onClick, [] { Game().inAppReviewSystem->TriggerNativeInAppReview(); });
}

void SettingsPanel::BindAccounts() {
  const auto bind = [this](PlatformType provider, Button& connect, Button& unlink) {
    // The provider is copied into the handlers, which run long after this lambda's parameters are
    // gone.
    WhileEnabled(connect.onClick, [=] { LinkAccount(provider, "Settings"); });
    WhileEnabled(unlink.onClick, [=] { Nakama::LogFailure(UnlinkAccount(provider)); });
  };
  bind(PlatformType::Facebook, *connectFacebookButton, *unLinkFacebookButton);
  bind(PlatformType::Apple, *connectApplebutton, *unLinkAppleButton);
  WhileEnabled(CustomEvents::Get().FacebookLoginStatusChanged, [this] { OnFacebookLinked(); });
  WhileEnabled(CustomEvents::Get().AppleLoginStatusChanged, [this] { OnAppleLinked(); });

  OnFacebookLinked();
  connectApplebutton->Object().SetActive(false);
  unLinkAppleButton->Object().SetActive(false);
}

// Brings the knobs and the two mixer levels in line with the saved settings. Vibration has no
// level to set, as AudioSystem checks its flag at each call.
void SettingsPanel::ApplySavedSettings() {
  const SavedSettings& saved = Game().resourcesSystem->SavedSettingsData();
  SlideKnob(*soundButton, saved.isSoundOn);
  SlideKnob(*musicButton, saved.isMusicOn);
  SlideKnob(*vibrationButton, saved.isVibrationOn);
  Game().audioSystem->ToggleSFXAudioMixer(saved.isSoundOn);
  Game().audioSystem->ToggleMusicAudioMixer(saved.isMusicOn);
}

void SettingsPanel::SlideKnob(const Button& button, bool on) const {
  SceneObject& knob = button.Object().Child(2);
  // A quick second press finds the last slide still running, and two tweens would pull the knob
  // towards opposite ends.
  Tweens::Get().Kill(knob);
  // With OnOffPos at 75 the knob rests at x 75 when on and -75 when off, and keeps its height.
  const Vec2 rest(on ? OnOffPos : -OnOffPos, knob.Rectangle().AnchoredPosition().y);
  TweenAnchoredPosition(knob.Rectangle(), rest, kSlideSeconds);
}

void SettingsPanel::OnFacebookLinked() {
  // The answer may come after the page is gone, so the callback holds a handle and gives up once
  // that is empty. Otherwise exactly one of the two buttons is shown: unlink when signed in,
  // connect when not.
  Game().socialConnectSystem->IsSignedIn(PlatformType::Facebook, [page = Handle(this)](bool signedIn) {
    if (!page) return;
    page->unLinkFacebookButton->Object().SetActive(signedIn);
    page->connectFacebookButton->Object().SetActive(!signedIn);
  });
}

void SettingsPanel::OnNameChanged() {
  // Without an account the text stays as it was.
  if (const auto& account = Game().nakamaSystem->Account()) changeNameText->SetText(account->User.Username);
}

}  // namespace Vorne::Client

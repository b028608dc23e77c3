/*
 * Connects the push SDK to the game's log and backend. InitializeAsync subscribes to the SDK's
 * events, starts it and asks for permission; when the device becomes subscribed,
 * NewPushDevicesPrefs sends its token to the backend.
 */
#include "services/notifications/one_signal_system.h"

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "kit/backend/nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/core/waits.h"
#include "platform/sdk/push.h"

namespace Vorne::Client {

using Roz::LogChannel;

Task<> OneSignalSystem::InitializeAsync() {
  if (initialized_) return {};
  Sdk::Push& push = Sdk::Push::Get();
  // The logging handlers capture this copy rather than the system, so they do not depend on its
  // lifetime.
  const auto logger = GameCoordinator::Instance().logger;

  subscriptions_.push_back(push.onNotificationReceived.Subscribe(
      [logger](const std::string& body) { logger->DebugFormat("NotificationReceived: {0}", body); }));
  subscriptions_.push_back(push.onInAppMessageClicked.Subscribe([logger](const std::string& clickName) {
    logger->DebugFormat("HandleInAppMessageClicked: In-App Message opened with action.clickName {0}",
                        LogChannel::Notification, clickName);
  }));
  // The SDK's own automatic prompt is switched off here, since PromptForPermission asks explicitly
  // just below.
  push.Start(GameIdAndroid, {{"kOSSettingsAutoPrompt", false}, {"kOSSettingsInAppLaunchURL", false}});
  push.SetInFocusDisplay(Sdk::Push::InFocusDisplay::InAppAlert);
  push.PromptForPermission();

  subscriptions_.push_back(push.onSubscriptionChanged.Subscribe([this](bool subscribed) {
    // Losing the subscription sends nothing; only a change to subscribed passes the token on.
    if (subscribed) NewPushDevicesPrefs();
  }));
  subscriptions_.push_back(push.onPermissionChanged.Subscribe([logger](const std::string& status) {
    logger->DebugFormat("stateChanges.to.status: {0}", LogChannel::Notification, status);
  }));
  initialized_ = true;
  return {};
}

void OneSignalSystem::SetUserId(const std::string& userID) { Sdk::Push::Get().SetExternalUserId(userID); }

// The token is read at the time of the call, so call this once the device has one. The request is
// not awaited and its failure is ignored, so nothing here tries again until the next call.
void OneSignalSystem::NewPushDevicesPrefs() {
  const GameCoordinator& game = GameCoordinator::Instance();
  IgnoreFailure(game.nakamaSystem->SetDevicePrefsAsync(game.resourcesSystem->DeviceId(),
                                                       Sdk::Push::Get().PushToken(), "", {}));
}

}  // namespace Vorne::Client

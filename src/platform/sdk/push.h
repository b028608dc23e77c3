#pragma once

#include <map>
#include <string>

#include "platform/core/ambient.h"
#include "platform/core/event.h"

namespace Vorne::Sdk {

// Push notifications. Its events are raised on the main thread.
class Push : public Ambient<Push> {
 public:
  // What becomes of a push that arrives while the app has the focus.
  enum class InFocusDisplay { None, InAppAlert, Notification };

  virtual ~Push() = default;

  // Carries the notification's body.
  Event<const std::string&> onNotificationReceived;
  // Carries the click's name.
  Event<const std::string&> onInAppMessageClicked;
  // Carries whether the device is now subscribed.
  Event<bool> onSubscriptionChanged;
  // Carries the name of the new status.
  Event<const std::string&> onPermissionChanged;

  virtual void Start(const std::string& appId, const std::map<std::string, bool>& settings) = 0;
  virtual void SetInFocusDisplay(InFocusDisplay display) = 0;
  // The answer comes later, through the last two events.
  virtual void PromptForPermission() = 0;
  virtual void SetExternalUserId(const std::string& id) = 0;
  // Empty until the device is subscribed.
  virtual std::string PushToken() const = 0;
};

}  // namespace Vorne::Sdk

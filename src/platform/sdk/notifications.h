#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/ambient.h"

namespace Vorne::Sdk {

// The platform's scheduled local notifications.
class Notifications : public Ambient<Notifications> {
 public:
  struct Channel {
    std::string id, name, description;
  };

  struct Notification {
    int id = 0;
    std::string title, body;
    // The id of its channel.
    std::string group;
    int64_t deliveryUnixSeconds = 0;
    std::string smallIcon, largeIcon;
    std::optional<int> badgeNumber;
    // Whether it is scheduled again after it was due while the app was open.
    bool reschedule = false;
  };

  virtual ~Notifications() = default;

  virtual void Initialize(const Channel& channel) = 0;
  // Nothing while the platform cannot schedule one.
  virtual std::optional<Notification> CreateNotification() = 0;
  // Replaces a pending one of the same id.
  virtual void Schedule(const Notification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace Vorne::Sdk

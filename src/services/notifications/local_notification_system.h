/*
 * Declares the notification ids and the system that schedules and cancels by them, through a
 * manager it borrows.
 */
#pragma once

#include "kit/systems/roles.h"
#include "platform/sdk/notifications.h"

namespace Vorne::Client {

// Values run on from 10000, so RefillRequestReminder is 10004. Add new ones at the end: inserting
// one shifts those after it, and a notification pending from an earlier install could no longer be
// cancelled by its reminder.
enum class LocalNotificationId {
  Day1Reminder = 10000,
  Day3Reminder,
  Day7Reminder,
  SocialConnectReminder,
  RefillRequestReminder
};

// Schedules and cancels the platform's local notifications, on one channel and by fixed ids.
class LocalNotificationSystem final : public Roz::IInitializeSystem {
 public:
  // Create it with braces, as the default argument does: that makes reschedule false, while a
  // plain local declaration leaves it unset.
  struct Extras {
    std::optional<int> badgeNumber;
    bool reschedule;
    // An empty channel is the default one.
    std::string channelId, smallIcon, largeIcon;
  };

  LocalNotificationSystem(Sdk::Notifications& manager, Roz::LoggerRef logger)
      : manager_(manager), logger_(std::move(logger)) {}

  std::string Name() const override { return "LocalNotificationSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  void ScheduleNotification(const std::string& title, const std::string& body, LocalNotificationId id,
                            int64_t deliveryUnixSeconds, const Extras& extras = {});
  void CancelNotificationById(LocalNotificationId id);
  void CancelAllNotifications();

 private:
  // Held by reference, so the manager must outlive this system.
  Sdk::Notifications& manager_;
  Roz::LoggerRef logger_;
  bool initialized_ = false;
};

}  // namespace Vorne::Client

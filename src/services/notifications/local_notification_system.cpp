/*
 * Builds platform notifications from the game's values and hands them to the notification manager.
 * InitializeAsync registers the default channel, scheduling falls back to that channel, and
 * cancelling uses the same integer ids as scheduling.
 */
#include "services/notifications/local_notification_system.h"

namespace Vorne::Client {

namespace {

// Used both to register the channel and as the fallback in ScheduleNotification; the two must
// agree, or default notifications would name an unregistered channel.
constexpr char kChannelId[] = "0";

}  // namespace

Task<> LocalNotificationSystem::InitializeAsync() {
  if (!initialized_) manager_.Initialize({kChannelId, "Default Game Channel", "Generic Notification"});
  initialized_ = true;
  return {};
}

void LocalNotificationSystem::ScheduleNotification(const std::string& title, const std::string& body,
                                                   LocalNotificationId id, int64_t deliveryUnixSeconds,
                                                   const Extras& extras) {
  auto notification = manager_.CreateNotification();
  // When the manager creates no notification, nothing is scheduled or logged, and the caller gets
  // no sign of it.
  if (!notification) return;
  // The enum's number is the key for cancelling: Day3Reminder goes out as 10001, and
  // CancelNotificationById passes 10001 again.
  notification->id = int(id);
  notification->title = title;
  notification->body = body;
  notification->group = extras.channelId.empty() ? kChannelId : extras.channelId;
  notification->deliveryUnixSeconds = deliveryUnixSeconds;
  notification->smallIcon = extras.smallIcon;
  notification->largeIcon = extras.largeIcon;
  notification->badgeNumber = extras.badgeNumber;
  notification->reschedule = extras.reschedule;
  manager_.Schedule(*notification);
  logger_->DebugFormat("A Notifications has been scheduled with id {0} and title {1}", int(id), title);
}

void LocalNotificationSystem::CancelNotificationById(LocalNotificationId id) {
  manager_.Cancel(int(id));
  logger_->DebugFormat("A Notifications has been canceled with id {0}", int(id));
}

void LocalNotificationSystem::CancelAllNotifications() {
  manager_.CancelAll();
  logger_->DebugFormat("All Notifications has been canceled!");
}

}  // namespace Vorne::Client

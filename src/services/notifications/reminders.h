#pragma once

// The reminders. Each is pending only while the app is in the background: losing the focus schedules it if
// it applies, and regaining the focus cancels it.

#include "services/notifications/local_notification_system.h"

namespace Vorne::Client {

// The moment that the day reminders count from, in Unix seconds.
namespace CloseTime {
// Nothing when none is stored, or it cannot be read.
std::optional<int64_t> Stored();
// Whether the count starts afresh: the account was made in this run, or no time is stored.
bool StartsAfresh();
// Answers the stored text.
std::string StoreNow();
}  // namespace CloseTime

class BaseReminder : public std::enable_shared_from_this<BaseReminder> {
 public:
  virtual ~BaseReminder() = default;

  const LocalNotificationId Id;
  const std::string Title, Body;
  // In Unix seconds.
  int64_t DeliveryDate = 0;

  virtual void Evaluate(bool /*focus*/) {}
  virtual Task<bool> ShouldBeScheduled() { co_return true; }

 protected:
  struct Def {
    LocalNotificationId id;
    const char *title, *body;
    // How the log names it.
    const char* logName;
  };

  BaseReminder(const Def& def, Roz::LoggerRef logger)
      : Id(def.id), Title(def.title), Body(def.body), logName_(def.logName), logger_(std::move(logger)) {}

  void Schedule(int64_t deliveryUnixSeconds);
  void Cancel() const;

 private:
  const char* logName_;
  Roz::LoggerRef logger_;
};

// Due a fixed time after the close time, unless the player has been back since.
class DayReminder : public BaseReminder {
 public:
  void Evaluate(bool focus) override;
  Task<bool> ShouldBeScheduled() override;

 protected:
  // A start `droppedAfterHours` or more from the close time makes it needless.
  DayReminder(const Def& def, int dueHours, int droppedAfterHours, Roz::LoggerRef logger)
      : BaseReminder(def, std::move(logger)), dueHours_(dueHours), droppedAfterHours_(droppedAfterHours) {}

 private:
  int dueHours_, droppedAfterHours_;
};

struct Day1Reminder final : DayReminder {
  explicit Day1Reminder(Roz::LoggerRef logger);
};

struct Day3Reminder final : DayReminder {
  explicit Day3Reminder(Roz::LoggerRef logger);
};

struct Day7Reminder final : DayReminder {
  explicit Day7Reminder(Roz::LoggerRef logger);
};

// Due half an hour after the player left, if it applies then.
class PromptReminder : public BaseReminder {
 public:
  void Evaluate(bool focus) override;

 protected:
  using BaseReminder::BaseReminder;

 private:
  Task<> ScheduleIfItApplies();

  int focusChanges_ = 0;
};

// For a player past day 3 who has linked no account.
struct SocialConnectReminder final : PromptReminder {
  explicit SocialConnectReminder(Roz::LoggerRef logger);
  Task<bool> ShouldBeScheduled() override;
};

// For a team member who is down to their last ticket.
struct RefillRequestReminder final : PromptReminder {
  explicit RefillRequestReminder(Roz::LoggerRef logger);
  Task<bool> ShouldBeScheduled() override;
};

}  // namespace Vorne::Client

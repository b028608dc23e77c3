/*
 * Works out when each reminder is due and whether it applies. Day reminders count from the one
 * close time in preferences, while prompt reminders count from the moment the focus is lost and
 * check the player's state first. Both end in Schedule or Cancel, which use the reminder's fixed
 * id, so scheduling and cancelling meet on the same notification.
 */
#include "services/notifications/reminders.h"

#include <cstdlib>

#include "frame/startup/constants.h"
#include "frame/startup/data_system.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/day/game_play_data.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "platform/core/clock.h"
#include "platform/core/time_text.h"
#include "platform/device/preferences.h"

namespace Vorne::Client {

namespace {

constexpr char kCloseTimeKey[] = "close_app_time";
constexpr int64_t kMinute = 60, kHour = 60 * kMinute;

int64_t Now() { return int64_t(Clock::Get().UnixSeconds()); }

}  // namespace

std::optional<int64_t> CloseTime::Stored() {
  return ParseUtcTime(Preferences::Get().GetString(kCloseTimeKey));
}

bool CloseTime::StartsAfresh() {
  const Nakama::SessionRef& session = GameCoordinator::Instance().nakamaSystem->Session();
  // False guarantees that a time is stored and readable, which DayReminder::ShouldBeScheduled
  // relies on when it dereferences Stored. In the run that made the account this stays true, so
  // each loss of focus moves the close time.
  return (session && session->Created()) || !Stored();
}

std::string CloseTime::StoreNow() {
  const std::string text = FormatUtcTime(Now());
  Preferences::Get().SetString(kCloseTimeKey, text);
  return text;
}

void BaseReminder::Schedule(int64_t deliveryUnixSeconds) {
  DeliveryDate = deliveryUnixSeconds;
  logger_->InfoFormat("{0} -> Delivery Date {1}", logName_, FormatUtcTime(DeliveryDate));
  GameCoordinator::Instance().localNotificationSystem->ScheduleNotification(Title, Body, Id, DeliveryDate);
}

void BaseReminder::Cancel() const {
  GameCoordinator::Instance().localNotificationSystem->CancelNotificationById(Id);
}

void DayReminder::Evaluate(bool focus) {
  if (focus) return Cancel();
  // With a close time of 1000000 and 20 due hours, delivery is 1000000 + 20 * 3600 = 1072000. Now
  // stands in only when no close time can be read.
  Schedule(CloseTime::Stored().value_or(Now()) + dueHours_ * kHour);
}

Task<bool> DayReminder::ShouldBeScheduled() {
  if (CloseTime::StartsAfresh()) co_return true;
  // Whole hours, rounded down: 47 h 59 min counts as 47 and keeps the day 3 reminder, while 48 h
  // drops it. The absolute value covers a clock that was set back.
  const int64_t hoursAway = std::abs(Now() - *CloseTime::Stored()) / kHour;
  co_return hoursAway < droppedAfterHours_;
}

// Due after 20 hours. The limit of 0 is never above the hours away, so this reminder is kept only
// when the count starts afresh.
Day1Reminder::Day1Reminder(Roz::LoggerRef logger)
    : DayReminder({LocalNotificationId::Day1Reminder, "Your Restaurant Needs You!",
                   "The customers are waiting for you chef.", "ReminderSystem: Day1Reminder"},
                  20, 0, std::move(logger)) {}

Day3Reminder::Day3Reminder(Roz::LoggerRef logger)
    : DayReminder({LocalNotificationId::Day3Reminder, "There's A Crowd Outside...",
                   "They are hungry and waiting for you.", "RemindSystem: Day3Reminder"},
                  60, 48, std::move(logger)) {}

Day7Reminder::Day7Reminder(Roz::LoggerRef logger)
    : DayReminder({LocalNotificationId::Day7Reminder, "The restaurant is taking dust..",
                   "Come back and be the best chef.", "RemindSystem: Day7Reminder"},
                  156, 144, std::move(logger)) {}

void PromptReminder::Evaluate(bool focus) {
  // Counted for gains and losses alike, so that a pending ScheduleIfItApplies can tell that the
  // focus has changed since it began.
  ++focusChanges_;
  if (focus) return Cancel();
  ScheduleIfItApplies();
}

Task<> PromptReminder::ScheduleIfItApplies() {
  // If a loss makes the count 5 and the player returns during the read, it becomes 6 and nothing
  // is scheduled. Without the comparison, the notification would be set after Cancel had already
  // run.
  const int asked = focusChanges_;
  // The answer may take a backend read, by the end of which the player can be back.
  if (co_await ShouldBeScheduled() && asked == focusChanges_) Schedule(Now() + 30 * kMinute);
}

SocialConnectReminder::SocialConnectReminder(Roz::LoggerRef logger)
    : PromptReminder(
          {LocalNotificationId::SocialConnectReminder, "Don't Let it Go To Waste...",
           "Connect your social account and save your progress.", "ReminderSystem: SocialConnectReminder"},
          std::move(logger)) {}

Task<bool> SocialConnectReminder::ShouldBeScheduled() {
  const auto nakama = GameCoordinator::Instance().nakamaSystem;
  if (!nakama->IsInitialized()) co_return false;
  // Stays 0 if the read throws, which fails the test for day > 3 and so schedules nothing.
  int day = 0;
  try {
    day = co_await GameCoordinator::Instance().dataSystem->gamePlayData->GetCurrentDayNumber();
  } catch (const Exception&) {
    // Without the backend there is no telling, and the player is not troubled.
  }
  const Nakama::ApiUser& user = nakama->Account()->User;
  // Day 4 is the first that qualifies, and either linked account is enough to rule the reminder
  // out.
  co_return day > 3 && user.FacebookId.empty() && user.AppleId.empty();
}

RefillRequestReminder::RefillRequestReminder(Roz::LoggerRef logger)
    : PromptReminder({LocalNotificationId::RefillRequestReminder, "You might need more Refill Tickets!",
                      "Request one from your team now!", "ReminderSystem: RefillRequestReminder"},
                     std::move(logger)) {}

Task<bool> RefillRequestReminder::ShouldBeScheduled() {
  const GameCoordinator& game = GameCoordinator::Instance();
  // Applies with a balance of 1 or 0, and only in a team, since there is otherwise nobody to ask.
  co_return game.teamNakamaSystem->HasTeam() &&
      game.economyNakamaSystem->Balance(Constants::WALLET_TICKETS) <= 1;
}

}  // namespace Vorne::Client

/*
 * Chooses the reminders for this run and forwards focus changes to them. Day reminders are asked
 * once, at initialisation, whether they still apply; the prompt reminders join regardless, because
 * they ask themselves at each loss of focus.
 */
#include "services/notifications/reminder_system.h"

#include "services/notifications/reminders.h"

namespace Vorne::Client {

Task<> ReminderSystem::InitializeAsync() {
  if (initialized_) co_return;
  co_await AddDayReminder(std::make_shared<Day1Reminder>(logger_), "D1", "first 20h");
  co_await AddDayReminder(std::make_shared<Day3Reminder>(logger_), "D3", "between 48h and 60h");
  co_await AddDayReminder(std::make_shared<Day7Reminder>(logger_), "D7", "between 144h and 156h");
  logger_->Info("ReminderSystem: Adding SocialConnect reminder notification");
  reminders_.push_back(std::make_shared<SocialConnectReminder>(logger_));
  logger_->Info("ReminderSystem: Adding RefillRequest reminder notification");
  reminders_.push_back(std::make_shared<RefillRequestReminder>(logger_));
  initialized_ = true;
}

Task<> ReminderSystem::AddDayReminder(std::shared_ptr<BaseReminder> reminder, const char* name,
                                      const char* cameBack) {
  if (co_await reminder->ShouldBeScheduled()) {
    logger_->InfoFormat("RemindSystem: Adding {0} reminder notification", name);
    reminders_.push_back(std::move(reminder));
  } else {
    logger_->InfoFormat("ReminderSystem: Player logged in {0}, cancelling {1} reminder notification",
                        cameBack, name);
    // A rejected reminder never enters reminders_, so no focus change will reach it. Evaluating it
    // as focused cancels the notification an earlier run may have left pending.
    reminder->Evaluate(true);
  }
}

void ReminderSystem::EvaluateReminders(bool focus) {
  // Must come before the loop, as the day reminders compute their delivery from the stored time.
  // For a returning account with a stored time it is skipped, so the count still runs from the old
  // moment.
  if (!focus && CloseTime::StartsAfresh())
    logger_->InfoFormat("RemindSystem: saving close app time {0}", CloseTime::StoreNow());
  for (const auto& reminder : reminders_) reminder->Evaluate(focus);
}

}  // namespace Vorne::Client

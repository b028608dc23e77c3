#pragma once

#include <vector>

#include "kit/systems/roles.h"

namespace Vorne::Client {

class BaseReminder;

// Holds the reminders that apply to this run, and tells them of every focus change.
class ReminderSystem final : public Roz::IInitializeSystem,
                             public std::enable_shared_from_this<ReminderSystem> {
 public:
  explicit ReminderSystem(Roz::LoggerRef logger) : logger_(std::move(logger)) {}

  std::string Name() const override { return "ReminderSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  // `focus` is true when the app gains it.
  void EvaluateReminders(bool focus);

 private:
  Task<> AddDayReminder(std::shared_ptr<BaseReminder> reminder, const char* name, const char* cameBack);

  Roz::LoggerRef logger_;
  std::vector<std::shared_ptr<BaseReminder>> reminders_;
  bool initialized_ = false;
};

}  // namespace Vorne::Client

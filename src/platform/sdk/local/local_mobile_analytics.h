#pragma once

#include "platform/sdk/local/journal.h"
#include "platform/sdk/mobile_analytics.h"

namespace Vorne::Sdk {

// Writes to the journal: an event under its own name, the rest as "set_user_id", "set_crash_user_id",
// "crash_log" and "non_fatal".
class LocalMobileAnalytics final : public MobileAnalytics {
 public:
  static constexpr char kName[] = "mobile_analytics";

  explicit LocalMobileAnalytics(Journal& journal) : journal_(journal) {}

  // What the dependency check reports.
  std::string dependencyStatus = kDependenciesAvailable;

  Task<std::string> CheckAndFixDependenciesAsync() override;
  void LogEvent(const std::string& name, const Properties& parameters) override;
  void SetUserId(const std::string& id) override;
  void SetCrashUserId(const std::string& id) override;
  void LogToCrashReport(const std::string& line) override;
  void RecordNonFatal(const std::string& error) override;

 private:
  Journal& journal_;
};

}  // namespace Vorne::Sdk

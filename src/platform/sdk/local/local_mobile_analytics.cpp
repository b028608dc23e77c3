/*
 * Passes each logging call straight to the journal: an event keeps its own name and parameters,
 * while the other calls use a fixed name and put the caller's text in a single property.
 */
#include "platform/sdk/local/local_mobile_analytics.h"

namespace Vorne::Sdk {

// Nothing is awaited, so the answer is whatever dependencyStatus holds when this body runs.
Task<std::string> LocalMobileAnalytics::CheckAndFixDependenciesAsync() { co_return dependencyStatus; }

void LocalMobileAnalytics::LogEvent(const std::string& name, const Properties& parameters) {
  journal_.Write(kName, name, parameters);
}

void LocalMobileAnalytics::SetUserId(const std::string& id) {
  journal_.Write(kName, "set_user_id", {{"id", id}});
}

void LocalMobileAnalytics::SetCrashUserId(const std::string& id) {
  journal_.Write(kName, "set_crash_user_id", {{"id", id}});
}

void LocalMobileAnalytics::LogToCrashReport(const std::string& line) {
  journal_.Write(kName, "crash_log", {{"line", line}});
}

void LocalMobileAnalytics::RecordNonFatal(const std::string& error) {
  journal_.Write(kName, "non_fatal", {{"error", error}});
}

}  // namespace Vorne::Sdk

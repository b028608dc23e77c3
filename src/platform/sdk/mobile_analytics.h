/*
 * Defines the interface for events, user ids and crash notes, with Ambient as its base for access.
 * Only the dependency check answers through a Task; the other calls return nothing for a caller to
 * wait on.
 */
#pragma once

#include "platform/core/ambient.h"
#include "platform/core/task.h"
#include "platform/sdk/properties.h"

namespace Vorne::Sdk {

// Mobile analytics and crash reports.
class MobileAnalytics : public Ambient<MobileAnalytics> {
 public:
  static constexpr char kEventLogin[] = "login";
  static constexpr char kEventTutorialBegin[] = "tutorial_begin";
  static constexpr char kEventTutorialComplete[] = "tutorial_complete";
  static constexpr char kDependenciesAvailable[] = "Available";

  virtual ~MobileAnalytics() = default;

  // Answers kDependenciesAvailable, or the name of what is wrong.
  virtual Task<std::string> CheckAndFixDependenciesAsync() = 0;

  virtual void LogEvent(const std::string& name, const Properties& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  // Crash reports take their user id separately, so a caller that wants it in both places makes
  // both calls.
  virtual void SetCrashUserId(const std::string& id) = 0;
  virtual void LogToCrashReport(const std::string& line) = 0;
  virtual void RecordNonFatal(const std::string& error) = 0;
};

}  // namespace Vorne::Sdk

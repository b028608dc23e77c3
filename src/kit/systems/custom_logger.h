#pragma once

#include "kit/systems/logger.h"

namespace Vorne::Roz {

enum class LogChannel { Default, Network, DataSystem, Leaderboard, Notification, Inventory };

// What the logger needs of the game's analytics front.
class IErrorSink {
 public:
  virtual ~IErrorSink() = default;
  virtual void SendError(const std::string& description) = 0;
};

// The game's logger. It drops everything but errors, which go to the engine log and then to analytics.
class CustomLogger final : public ILogger {
 public:
  // Set at the end of start-up. Weak, since the front's services hold this logger.
  std::weak_ptr<IErrorSink> AnalyticsSystem;

  using ILogger::DebugFormat, ILogger::InfoFormat, ILogger::WarnFormat, ILogger::ErrorFormat;
  using ILogger::Info, ILogger::Warn, ILogger::Error;

  void Info(const std::string&, LogChannel) {}
  void Warn(const std::string&, LogChannel) {}
  void Error(const std::string& message, LogChannel channel) {
    Error(GetFormattedChannel(channel) + message);
  }

  template <class... Args>
  void DebugFormat(fmt::format_string<Args...>, LogChannel, Args&&...) {}
  template <class... Args>
  void InfoFormat(fmt::format_string<Args...>, LogChannel, Args&&...) {}
  template <class... Args>
  void WarnFormat(fmt::format_string<Args...>, LogChannel, Args&&...) {}
  template <class... Args>
  void ErrorFormat(fmt::format_string<Args...> format, LogChannel channel, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...), channel);
  }

 private:
  static std::string GetFormattedChannel(LogChannel channel);
  void Write(Level level, std::string message) override;
};

}  // namespace Vorne::Roz

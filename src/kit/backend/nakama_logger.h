/*
 * Formats each line the backend client logs and passes it to a kit logger at the matching level.
 * The text is built in full before the logger is called, because the format and arguments are only
 * views of the caller's data.
 */
#pragma once

#include "kit/systems/logger.h"
#include "platform/backend/client.h"

namespace Vorne::Roz {

// Lets the backend client's own log lines reach a kit logger.
class NakamaLogger final : public Nakama::ILogger {
 public:
  explicit NakamaLogger(LoggerRef logger) : logger_(std::move(logger)) {}

  void InfoFormat(fmt::string_view format, fmt::format_args args) override {
    logger_->Info(fmt::vformat(format, args));
  }
  void WarnFormat(fmt::string_view format, fmt::format_args args) override {
    logger_->Warn(fmt::vformat(format, args));
  }
  void ErrorFormat(fmt::string_view format, fmt::format_args args) override {
    logger_->Error(fmt::vformat(format, args));
  }

 private:
  LoggerRef logger_;
};

}  // namespace Vorne::Roz

#pragma once

#include "kit/systems/logger.h"
#include "platform/backend/client.h"

namespace Vorne::Roz {

// Lets the backend client's own log lines reach a kit logger.
class NakamaLogger final : public Nakama::ILogger {
 public:
  explicit NakamaLogger(LoggerRef logger) : logger_(std::move(logger)) {}

  void Info(const std::string& message) override { logger_->Info(message); }
  void Warn(const std::string& message) override { logger_->Warn(message); }

 private:
  LoggerRef logger_;
};

}  // namespace Vorne::Roz

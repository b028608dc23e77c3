#pragma once

#include <mutex>

#include "platform/core/log.h"

namespace Vorne::Testing {

// Takes the engine log's warnings and errors for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<Log::Line> Lines() const;
  bool Contains(const std::string& text) const;
  // The errors that nobody handled since the last call.
  std::vector<std::string> TakeUnhandled();

 private:
  mutable std::mutex mutex_;
  std::vector<Log::Line> lines_;
  std::vector<std::string> unhandled_;
};

}  // namespace Vorne::Testing

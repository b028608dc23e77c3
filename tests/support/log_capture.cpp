/*
 * Installs a log sink that files lines under a mutex, from which the readers take copies or, for
 * unhandled errors, empty the list.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <utility>

namespace Vorne::Testing {

LogCapture::LogCapture() {
  Log::SetSink([this](const Log::Line& line) {
    std::lock_guard lock(mutex_);
    // An unhandled error goes into both lists, so TakeUnhandled leaves it visible to Lines and
    // Contains.
    if (line.level != Log::Level::Info) lines_.push_back(line);
    if (line.level == Log::Level::Unhandled) unhandled_.push_back(line.text);
  });
}

LogCapture::~LogCapture() { Log::SetSink({}); }

std::vector<Log::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(const std::string& text) const {
  // Searches a copy, as Lines takes the lock itself.
  const auto lines = Lines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const Log::Line& line) { return line.text.find(text) != text.npos; });
}

std::vector<std::string> LogCapture::TakeUnhandled() {
  std::lock_guard lock(mutex_);
  return std::exchange(unhandled_, {});
}

}  // namespace Vorne::Testing

/*
 * Passes each line to the sink, or to stderr by default, and keeps the latest ones in memory. One
 * mutex guards both the sink and the history.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/core/errors.h"

namespace Vorne::Log {

namespace {

constexpr size_t kKeptLines = 300;

std::mutex mutex;
std::deque<Line> recent;
std::function<void(const Line&)> output;

void Write(Line line) {
  std::lock_guard lock(mutex);
  // The sink runs with the mutex held, so it must not call back into the log.
  if (output)
    output(line);
  else if (line.level != Level::Info)
    std::fprintf(stderr, "%s\n", line.text.c_str());
  // Dropping the oldest line before adding one keeps the history at 300 at most.
  if (recent.size() == kKeptLines) recent.pop_front();
  recent.push_back(std::move(line));
}

}  // namespace

void Info(std::string text) { Write({Level::Info, std::move(text)}); }
void Warning(std::string text) { Write({Level::Warning, std::move(text)}); }
void Error(std::string text) { Write({Level::Error, std::move(text)}); }

void Unhandled(const std::exception_ptr& error) {
  try {
    // Rethrowing is how the type is learned; a cancellation ends in the empty handler.
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
  } catch (...) {
    Write({Level::Unhandled, "Unhandled " + Describe(error)});
  }
}

std::vector<Line> Recent() {
  std::lock_guard lock(mutex);
  return {recent.begin(), recent.end()};
}

void SetSink(std::function<void(const Line&)> sink) {
  std::lock_guard lock(mutex);
  output = std::move(sink);
}

}  // namespace Vorne::Log

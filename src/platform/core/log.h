#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

// The engine log. Safe to call from any thread.

namespace Vorne::Log {

enum class Level { Info, Warning, Error, Unhandled };

struct Line {
  Level level;
  std::string text;
};

void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
// An error that reached the top of a task, hook or callback. Cancellations are not reported.
void Unhandled(const std::exception_ptr& error);

// Runs game code so that its failure is reported instead of ending the frame.
template <class Action>
void Guard(Action&& action) {
  try {
    action();
  } catch (...) {
    Unhandled(std::current_exception());
  }
}

// The last few hundred lines, oldest first.
std::vector<Line> Recent();

// Takes the place of the default output (warnings and errors to stderr); an empty sink restores it.
void SetSink(std::function<void(const Line&)> sink);

}  // namespace Vorne::Log

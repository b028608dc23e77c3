#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/task.h"

namespace Vorne {

// Copies share one flag: keep one to cancel with, and hand the others to the work.
class Cancellation {
 public:
  void Cancel() const;
  bool IsCanceled() const { return state_->canceled; }
  Subscription OnCancel(std::function<void()> handler) const {
    return state_->event.Subscribe(std::move(handler));
  }

 private:
  struct State {
    bool canceled = false;
    Event<> event;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Waits on the real-time clock. A cancelled delay ends with OperationCanceledException.
Task<> Delay(double seconds, Cancellation cancellation = {});
// Resumes in the next frame, after its updates.
Task<> Yield();

// Finishes with the task, but leaves its error to whoever else awaits it (or to the log).
template <class T>
Task<> WhenDone(Task<T> task) {
  if (task.IsDone()) return {};
  TaskCompletionSource<> done;
  task.OnDone([done] { done.SetResult(); });
  return done.GetTask();
}

// Detaches a task whose failure concerns nobody, not even the log.
template <class T>
Task<> IgnoreFailure(Task<T> task) {
  try {
    co_await task;
  } catch (const Exception&) {
  }
}

// Waits for every task, then rethrows the first error among them.
template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr first;
  for (const auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

// The position of the first task to finish, either way.
template <class... T>
Task<int> WhenAny(Task<T>... tasks) {
  TaskCompletionSource<int> first;
  int position = 0;
  (tasks.OnDone([first, index = position++] { first.SetResult(index); }), ...);
  return first.GetTask();
}

// Ticks on the main thread once per interval until cancelled; the first tick comes after dueSeconds.
Task<> Repeat(double dueSeconds, double intervalSeconds, std::function<void()> tick,
              Cancellation cancellation);

}  // namespace Vorne

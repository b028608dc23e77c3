#pragma once

// Tasks.
//
// A Task<T> coroutine starts at once and runs to its first unfinished wait. The Task itself is only a
// view of the outcome: it may be copied, awaited by many, or dropped, which detaches the work. An error
// that nobody awaited goes to the engine log. Continuations always run on the main thread.
//
// A member coroutine of an object owned by a shared_ptr (through enable_shared_from_this) keeps that
// object's memory alive. Nothing else is kept: take parameters by value, and never make a capturing
// lambda a coroutine.

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/errors.h"

namespace Vorne {

class Mailbox;
template <class T>
class Task;

namespace Detail {

struct Outcome {
  ~Outcome();
  void Complete();

  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
};

template <class T>
struct OutcomeOf : Outcome {
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

class PromiseBase {
 public:
  // The frame is freed before the continuations run, so they see its locals already cleaned up.
  struct Finish : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
      const auto outcome = frame.promise().outcome_;
      frame.destroy();
      outcome->Complete();
    }
  };

  ~PromiseBase();
  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finish final_suspend() const noexcept { return {}; }
  void unhandled_exception() { outcome_->error = std::current_exception(); }

 protected:
  void Track(std::coroutine_handle<> frame);

  std::shared_ptr<Outcome> outcome_;
  std::shared_ptr<const void> owner_;
  uint64_t id_ = 0;
};

template <class T>
struct Returns : PromiseBase {
  void return_value(T value) { static_cast<OutcomeOf<T>&>(*outcome_).value.emplace(std::move(value)); }
};
template <>
struct Returns<void> : PromiseBase {
  void return_void() {}
};

std::shared_ptr<Mailbox> MainMailbox();
void PostTo(Mailbox& mailbox, std::function<void()> work);

}  // namespace Detail

template <class T = void>
class Task {
 public:
  struct promise_type : Detail::Returns<T> {
    promise_type() = default;
    template <class Self, class... Rest>
      requires requires(Self& self) { self.weak_from_this(); }
    explicit promise_type(Self& self, Rest&...) {
      this->owner_ = self.weak_from_this().lock();
    }

    Task get_return_object() {
      auto outcome = std::make_shared<Detail::OutcomeOf<T>>();
      this->outcome_ = outcome;
      this->Track(std::coroutine_handle<promise_type>::from_promise(*this));
      return Task(std::move(outcome));
    }
  };

  // A default Task<> has already completed, which suits "the last save, if there was one".
  Task()
    requires std::is_void_v<T>
      : outcome_(std::make_shared<Detail::OutcomeOf<T>>()) {
    outcome_->done = true;
  }
  explicit Task(std::shared_ptr<Detail::OutcomeOf<T>> outcome) : outcome_(std::move(outcome)) {}

  bool IsDone() const { return outcome_->done; }

  // The value of a finished task; rethrows its error.
  T Result() const {
    if (!IsDone()) throw InvalidOperationException("The task has not finished.");
    outcome_->observed = true;
    if (outcome_->error) std::rethrow_exception(outcome_->error);
    if constexpr (!std::is_void_v<T>) return *outcome_->value;
  }

  // Calls back when the task has finished either way; at once if it has.
  void OnDone(std::function<void()> callback) const {
    if (IsDone())
      callback();
    else
      outcome_->continuations.push_back(std::move(callback));
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> waiting) const { outcome_->continuations.emplace_back(waiting); }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<Detail::OutcomeOf<T>> outcome_;
};

// A task finished by hand. Make it on the main thread; copies may finish it from any thread. The first
// outcome wins, and reaches the waiters at the scheduler's next pump.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(shared_->outcome); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (shared_->claimed.exchange(true)) return;
    shared_->outcome->value.emplace(std::forward<Value>(value)...);
    Deliver();
  }

  void SetException(std::exception_ptr error) const {
    if (shared_->claimed.exchange(true)) return;
    shared_->outcome->error = std::move(error);
    Deliver();
  }

  void SetCanceled() const { SetException(std::make_exception_ptr(OperationCanceledException())); }

 private:
  struct Shared {
    std::shared_ptr<Detail::OutcomeOf<T>> outcome = std::make_shared<Detail::OutcomeOf<T>>();
    std::shared_ptr<Mailbox> mailbox = Detail::MainMailbox();
    std::atomic<bool> claimed = false;
  };

  void Deliver() const {
    Detail::PostTo(*shared_->mailbox, [outcome = shared_->outcome] { outcome->Complete(); });
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace Vorne

/*
 * Holds work until the main thread runs it. Pump moves due timers into the mailbox and then drains
 * it, so timers and posted work share one queue; the phases keep lists of their own. Only the
 * mailbox is locked, so the rest must stay on one thread.
 */
#include "platform/core/scheduler.h"

#include <mutex>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Vorne {

class Mailbox {
 public:
  void Put(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (open_) work_.push_back(std::move(work));
  }

  std::vector<std::function<void()>> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(work_, {});
  }

  void Close() {
    {
      std::lock_guard lock(mutex_);
      open_ = false;
    }
    // The dropped work is destroyed after the lock is released, so a destructor may post here
    // again.
    Take();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
  bool open_ = true;
};

void Post(Mailbox& mailbox, std::function<void()> work) { mailbox.Put(std::move(work)); }

Scheduler::Scheduler() : mailbox_(std::make_shared<Mailbox>()) {}
Scheduler::~Scheduler() { Abandon(); }

void Scheduler::After(double seconds, std::function<void()> work) {
  timers_.emplace(Clock::Get().Seconds() + seconds, std::move(work));
}
void Scheduler::At(Phase phase, std::function<void()> work) {
  phases_[int(phase)].push_back(std::move(work));
}

void Scheduler::Pump() {
  // The small allowance lets a timer fire when rounding leaves the clock just short of its time.
  const auto notDue = timers_.upper_bound(Clock::Get().Seconds() + 1e-9);
  for (auto timer = timers_.begin(); timer != notDue; timer = timers_.erase(timer))
    mailbox_->Put(std::move(timer->second));
  // Work posted while a batch runs is run in this same pump, so work must not repost itself
  // without end.
  for (auto batch = mailbox_->Take(); !batch.empty(); batch = mailbox_->Take())
    for (auto& work : batch) Log::Guard(std::exchange(work, {}));
}

void Scheduler::Run(Phase phase) {
  // The list is swapped out first, so work added during the run waits for the next one.
  for (auto& work : std::exchange(phases_[int(phase)], {})) Log::Guard(work);
}

void Scheduler::Tick() {
  Pump();
  Run(Phase::NextFrame);
  Run(Phase::EndOfFrame);
}

// Destroying a frame also destroys its promise, which untracks it; that is what empties the map
// and ends the loop.
void Scheduler::Abandon() {
  // Newest first, so that a callee goes before the caller whose locals it may refer to.
  while (!coroutines_.empty()) coroutines_.rbegin()->second.destroy();
  std::exchange(mailbox_, std::make_shared<Mailbox>())->Close();
  std::exchange(timers_, {});
  for (auto& waiting : phases_) std::exchange(waiting, {});
}

uint64_t Scheduler::Track(std::coroutine_handle<> coroutine) {
  coroutines_.emplace(nextId_, coroutine);
  return nextId_++;
}

}  // namespace Vorne

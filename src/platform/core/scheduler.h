#pragma once

#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/ambient.h"

namespace Vorne {

// The way into the main thread from any other. It stays safe to use after its scheduler is gone.
class Mailbox;
void Post(Mailbox& mailbox, std::function<void()> work);

// The main thread's queue of waiting work. The engine pumps it every frame; code without a scene
// (a backend test, a sample) needs only a Clock and one of these.
class Scheduler final : public Ambient<Scheduler> {
 public:
  enum class Phase { NextFrame, EndOfFrame };

  Scheduler();
  ~Scheduler();

  const std::shared_ptr<Mailbox>& GetMailbox() const { return mailbox_; }
  void After(double seconds, std::function<void()> work);
  void At(Phase phase, std::function<void()> work);

  // Runs the timers that are due and everything posted.
  void Pump();
  // Runs what was waiting for this phase when the call began.
  void Run(Phase phase);
  // All of the above once: a frame, for programs without an engine.
  void Tick();
  // Frees every unfinished coroutine without resuming it, and drops all waiting work.
  void Abandon();

  // Unfinished coroutines, tracked so that teardown can free them.
  uint64_t Track(std::coroutine_handle<> coroutine);
  void Untrack(uint64_t id) { coroutines_.erase(id); }

 private:
  std::shared_ptr<Mailbox> mailbox_;
  std::multimap<double, std::function<void()>> timers_;
  std::vector<std::function<void()>> phases_[2];
  std::map<uint64_t, std::coroutine_handle<>> coroutines_;
  uint64_t nextId_ = 0;
};

}  // namespace Vorne

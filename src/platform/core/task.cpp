/*
 * Connects coroutines to the scheduler, which tracks each frame until its promise dies.
 */
#include "platform/core/task.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace Vorne::Detail {

Outcome::~Outcome() {
  // The last holder is gone, so nobody can observe the error any more.
  if (error && !observed) Log::Unhandled(error);
}

void Outcome::Complete() {
  // Set before the continuations run, since they read the result and need a finished task.
  done = true;
  for (auto& continuation : std::exchange(continuations, {})) Log::Guard(continuation);
}

PromiseBase::~PromiseBase() { Scheduler::Get().Untrack(id_); }
void PromiseBase::Track(std::coroutine_handle<> frame) { id_ = Scheduler::Get().Track(frame); }

std::shared_ptr<Mailbox> MainMailbox() { return Scheduler::Get().GetMailbox(); }
void PostTo(Mailbox& mailbox, std::function<void()> work) { Post(mailbox, std::move(work)); }

}  // namespace Vorne::Detail

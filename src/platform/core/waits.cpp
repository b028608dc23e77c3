/*
 * Builds waits on the scheduler: a delay ends by its timer or by cancellation, a yield in the
 * next-frame phase, and a repeat chains delays.
 */
#include "platform/core/waits.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/core/scheduler.h"

namespace Vorne {

void Cancellation::Cancel() const {
  if (!std::exchange(state_->canceled, true)) state_->event.Raise();
}

Task<> Delay(double seconds, Cancellation cancellation) {
  if (!cancellation.IsCanceled()) {
    TaskCompletionSource<> over;
    const Subscription early = cancellation.OnCancel([over] { over.SetResult(); });
    Scheduler::Get().After(seconds, [over] { over.SetResult(); });
    co_await over.GetTask();
  }
  // The timer and the cancellation complete the same source, so only the flag tells which it was.
  if (cancellation.IsCanceled()) throw OperationCanceledException();
}

Task<> Yield() {
  auto outcome = std::make_shared<Detail::OutcomeOf<void>>();
  Scheduler::Get().At(Scheduler::Phase::NextFrame, [outcome] { outcome->Complete(); });
  return Task<>(outcome);
}

Task<> Repeat(double dueSeconds, double intervalSeconds, std::function<void()> tick,
              Cancellation cancellation) {
  // A cancelled delay throws, which ends this loop; the interval starts once the tick has
  // returned.
  for (double wait = dueSeconds;; wait = intervalSeconds) {
    co_await Delay(wait, cancellation);
    Log::Guard(tick);
  }
}

}  // namespace Vorne

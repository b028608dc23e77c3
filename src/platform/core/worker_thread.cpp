/*
 * Runs jobs on one thread, from a queue guarded by a mutex. `Post` queues a job and wakes the
 * loop, which takes the whole queue at once. `Run` and `Finish` are built on `Post` and learn of
 * the end from the job itself.
 */
#include "platform/core/worker_thread.h"

#include <future>
#include <utility>

#include "platform/core/outstanding_work.h"

namespace Vorne {

namespace {

// The jobs of every worker that `Run` was given and that have yet to end.
OutstandingWork& AllUnanswered() {
  static OutstandingWork unanswered;
  return unanswered;
}

}  // namespace

WorkerThread::WorkerThread() : thread_([this] { Loop(); }) {}

WorkerThread::~WorkerThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  posted_.notify_one();
  thread_.join();
}

void WorkerThread::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  posted_.notify_one();
}

Task<> WorkerThread::Run(std::function<void()> job) {
  const TaskCompletionSource<> done;
  // Counted before posting and settled only after the result is set, so the count cannot reach
  // none while an end is still owed.
  AllUnanswered().Add(1);
  Post([job = std::move(job), done] {
    try {
      job();
      done.SetResult();
    } catch (...) {
      done.SetException(std::current_exception());
    }
    AllUnanswered().Settle(1);
  });
  return done.GetTask();
}

void WorkerThread::AwaitAnswers() { AllUnanswered().AwaitNone(); }

void WorkerThread::Finish() {
  std::promise<void> done;
  Post([&done] { done.set_value(); });
  done.get_future().wait();
}

void WorkerThread::Loop() {
  for (;;) {
    std::vector<std::function<void()>> jobs;
    {
      std::unique_lock lock(mutex_);
      posted_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      // Stopping alone does not end the loop: jobs still queued are taken first.
      if (jobs_.empty()) return;
      jobs = std::exchange(jobs_, {});
    }
    // The lock is released by now, so a job may itself post.
    for (const auto& job : jobs) job();
  }
}

}  // namespace Vorne

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/task.h"

namespace Vorne {

// A thread of its own that does jobs one after another, in the order given, so that none of them costs the
// caller a frame: writing to the disk, say. Destroying it does every job given, then ends the thread.
class WorkerThread {
 public:
  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // The job must not throw.
  void Post(std::function<void()> job);
  // Ends on the main thread once the job is done, and fails with what it threw. Only while a scheduler runs.
  Task<> Run(std::function<void()> job);
  // Blocks until every job given so far is done. Not on the worker's own thread.
  void Finish();
  // Blocks until every job of every worker whose end is awaited through `Run` is done, and its end posted to
  // the main thread: a run on a virtual clock waits for them before each frame, so that it plays the same
  // each time, whatever the disk's speed.
  static void AwaitAnswers();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Vorne

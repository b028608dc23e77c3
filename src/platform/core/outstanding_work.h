#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Vorne {

// A count of work begun on other threads and not yet ended, which a thread can wait to see come to none: a
// run on a virtual clock waits for it before each frame, so that it plays the same whatever the disk's speed.
class OutstandingWork {
 public:
  void Add(uint64_t count) {
    const std::lock_guard lock(mutex_);
    count_ += count;
  }
  void Settle(uint64_t count) {
    {
      const std::lock_guard lock(mutex_);
      count_ -= count;
    }
    done_.notify_all();
  }
  void AwaitNone() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return count_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  uint64_t count_ = 0;
};

}  // namespace Vorne

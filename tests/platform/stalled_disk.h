#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/engine_harness.h"

namespace Vorne::Testing {

// Drafts that take no write until the test lets the disk go on, one draft each time. A frame that waits for
// one of them can never let it go: two minutes on, the disk goes on by itself, and tells it.
class StalledDisk {
 public:
  // The harness's frames go on without the writer meanwhile.
  StalledDisk(EngineHarness& harness, std::vector<std::string> drafts);
  ~StalledDisk();

  // Lets the next draft take its write; after the last, waits for the disk to be done.
  void GoOn();
  bool Stalled() const { return stalled_; }
  // What reached that draft.
  const std::string& Written(size_t draft) const { return written_.at(draft); }

 private:
  // Each draft has a reader of its own, so that a stalled game that writes them in another order is let go.
  void Read(size_t draft);

  EngineHarness& harness_;
  const std::vector<std::string> drafts_;
  std::vector<std::string> written_;
  const std::chrono::steady_clock::time_point deadline_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t goneOn_ = 0;
  std::atomic<bool> stalled_ = false;
  std::vector<std::thread> readers_;
};

}  // namespace Vorne::Testing

/*
 * Makes a stalled disk out of named pipes: each draft's path becomes one, and a writer that opens
 * it blocks until a reader opens the other end. One reader thread for each draft waits until GoOn
 * has counted past its index before it opens. The harness does not await writers until the last
 * reader is joined.
 */
#include "platform/stalled_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vorne::Testing {

StalledDisk::StalledDisk(EngineHarness& harness, std::vector<std::string> drafts)
    : harness_(harness),
      drafts_(std::move(drafts)),
      written_(drafts_.size()),
      deadline_(std::chrono::steady_clock::now() + std::chrono::minutes(2)) {
  harness_.awaitWriters = false;
  for (size_t draft = 0; draft < drafts_.size(); ++draft) {
    EXPECT_EQ(mkfifo(drafts_[draft].c_str(), 0600), 0) << drafts_[draft];
    readers_.emplace_back([this, draft] { Read(draft); });
  }
}

StalledDisk::~StalledDisk() {
  while (!readers_.empty()) GoOn();
  harness_.awaitWriters = true;
}

void StalledDisk::GoOn() {
  {
    const std::lock_guard lock(mutex_);
    ++goneOn_;
  }
  changed_.notify_all();
  if (goneOn_ < drafts_.size()) return;
  // A reader ends once the writer has closed its end, so what was written is complete after the
  // join.
  for (std::thread& reader : readers_) reader.join();
  readers_.clear();
}

void StalledDisk::Read(size_t draft) {
  {
    std::unique_lock lock(mutex_);
    // After a timeout the reader still goes on to open the pipe, or the blocked writer would never
    // be released.
    if (!changed_.wait_until(lock, deadline_, [&] { return goneOn_ > draft; })) stalled_ = true;
  }
  const int pipe = open(drafts_[draft].c_str(), O_RDONLY);
  char buffer[4096];
  for (ssize_t count; pipe >= 0 && (count = read(pipe, buffer, sizeof buffer)) > 0;)
    written_[draft].append(buffer, size_t(count));
  if (pipe >= 0) close(pipe);
}

}  // namespace Vorne::Testing

#pragma once

// Records kept in a file, each under a key, without making the caller wait for the disk.
//
// The file holds one JSON object a line: a header, then `{"put":KEY,"value":VALUE}` and `{"drop":KEY}`, the
// later line winning. A thread of the journal's own appends the lines and flushes them to the disk. Once the
// file holds far more lines than live records, or after a write failed, it writes the file anew from the live
// records, atomically; a journal that cannot write keeps trying at every change and every few seconds.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vorne {

class Mailbox;

class Journal {
 public:
  // Key to the value's JSON text.
  using Records = std::map<std::string, std::string>;

  struct Contents {
    Records records;
    // Lines that could not be read, a missing header among them.
    int unreadableLines = 0;
    // The whole text, when not one line of it is the journal's: a file of another format, or one that is
    // spoilt throughout.
    std::optional<std::string> foreign;
    // Something stands at the path that cannot be read as a file: a folder, say.
    bool unreadable = false;
  };

  // Spoilt copies beyond this many, the oldest first, are removed as another is set aside.
  static constexpr size_t kMostSpoiltCopies = 3;

  // What the file at `path` holds; nothing when there is none. Every line that can be read counts. A value
  // may have been cut short, and is for the caller to check as it reads it.
  static Contents Read(const std::string& path);
  // Keeps what stands at `path` as it is under a name beside it that says it is spoilt, with the time in it,
  // and answers that name; empty when it cannot. A file stays in place, so that what it holds is lost to no
  // later start until a journal has written it anew; anything else, which no start can read, is moved, so
  // that a journal can be written there.
  static std::string SetAside(const std::string& path);

  // Writes the file at `path` anew from `records`, and keeps each change from now on. `onKeeping(false)` is
  // posted to the main thread when a write fails, and `onKeeping(true)` once the file is whole again;
  // `onKept(n)` once the file holds every change up to the nth.
  Journal(std::string path, Records records, std::function<void(bool kept)> onKeeping,
          std::function<void(uint64_t change)> onKept = nullptr);
  // Writes out every change made, then ends its thread.
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // `valueJson` makes the value's JSON text on the journal's thread, so that the caller need not wait for it
  // either.
  // Each answers the change's number, counted from 1.
  uint64_t Put(std::string key, std::function<std::string()> valueJson);
  uint64_t Drop(std::string key);
  // Whether the main thread hears of the file, which only a running scheduler lets it.
  bool Tells() const { return mailbox_ != nullptr; }

  // Blocks until every journal has tried to write the changes made so far, and has posted what that told.
  // For a run on a virtual clock, which must not hang on how fast the disk is.
  static void AwaitDisk();

 private:
  // Nothing to make is a drop.
  struct Change {
    std::string key;
    std::function<std::string()> valueJson;
  };
  struct Made {
    std::string key;
    std::optional<std::string> value;
  };
  // What the main thread hears, for as long as the journal lives.
  struct Listener {
    std::function<void(bool kept)> onKeeping;
    std::function<void(uint64_t change)> onKept;
  };

  void Run();
  // Answers whether the file now holds every change.
  bool Write(const std::vector<Change>& changes);
  bool Append(const std::vector<Made>& changes);
  bool Rewrite();
  void Tell(bool kept);
  void TellKept(uint64_t change);

  const std::string path_;
  std::shared_ptr<Mailbox> mailbox_;
  std::shared_ptr<Listener> listener_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Change> changes_;
  // The number of the last change made.
  uint64_t made_ = 0;
  bool stopping_ = false;

  // The writer thread's own.
  Records live_;
  size_t lines_ = 0;
  bool whole_ = false;
  bool told_ = true;
  uint64_t keptTold_ = 0;

  std::thread thread_;
};

}  // namespace Vorne

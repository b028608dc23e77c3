#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/task.h"
#include "platform/core/worker_thread.h"

namespace Vorne {

// Texts by key in one owner-only JSON file, rewritten atomically at every change. A damaged file is set
// aside as "<path>.damaged" and reported.
class KeyValueFile {
 public:
  // With a writer, the file is written on the writer's thread, so that no change waits for the disk; what is
  // set is answered at once all the same, and destroying the file finishes the writing. Without one, it is
  // written before the change returns.
  explicit KeyValueFile(std::string path, WorkerThread* writer = nullptr);
  ~KeyValueFile();
  KeyValueFile(const KeyValueFile&) = delete;
  KeyValueFile& operator=(const KeyValueFile&) = delete;

  std::optional<std::string> Find(const std::string& key) const;
  const std::map<std::string, std::string>& Values() const { return values_; }
  void Set(const std::string& key, const std::string& value);
  void Remove(const std::string& key);
  // Sets each value, or removes it where there is none, and writes the file once.
  void Apply(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes);
  // Ends once every change so far has been written, or has failed to be, as a full disk fails it.
  Task<> Written();

 private:
  void Save();

  std::string path_;
  std::map<std::string, std::string> values_;
  WorkerThread* writer_;
};

}  // namespace Vorne

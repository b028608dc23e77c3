#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/core/worker_thread.h"
#include "platform/device/key_value_file.h"

namespace Vorne {

// Secrets: in the desktop's keyring, or in an owner-only file where no keyring answers.
//
// A thread of its own writes them, so that neither the keyring nor the disk costs a frame; what is set is
// answered at once all the same, and what is set last wins. Destroying the storage finishes the writing.
class ProtectedStorage final : public Ambient<ProtectedStorage> {
 public:
  // Keyring entries are filed under `keyringService`; an empty one keeps everything in the file.
  ProtectedStorage(std::string path, std::string keyringService);

  // Empty when there is none.
  std::string GetString(const std::string& key);
  void SetString(const std::string& key, const std::string& secret);
  // In one step where the file keeps them; one after another, in this order, in the keyring.
  void SetStrings(const std::vector<std::pair<std::string, std::string>>& secrets);
  void DeleteKey(const std::string& key);

 private:
  // Nothing is a deletion.
  using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

  void Change(Changes changes);
  // On the writer's thread.
  void Write(const Changes& changes);
  // Makes one keyring call, and gives the keyring up if it fails.
  template <class Call>
  bool AskKeyring(Call call);

  std::mutex mutex_;
  // Every secret set or deleted since the storage was made, as it now stands.
  std::map<std::string, std::optional<std::string>> set_;
  // The writer's own.
  KeyValueFile file_;
  // What the file held when the storage was made; any change since is in `set_`.
  const std::map<std::string, std::string> stored_;
  // Emptied at the keyring's first failure, so that it is not asked again.
  std::string service_;
  // Last, so that it finishes its writes while the rest is still there.
  WorkerThread writer_;
};

}  // namespace Vorne

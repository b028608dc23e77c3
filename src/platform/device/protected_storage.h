#pragma once

#include "platform/core/ambient.h"
#include "platform/device/key_value_file.h"

namespace Vorne {

// Secrets: in the desktop's keyring, or in an owner-only file where no keyring answers.
class ProtectedStorage final : public Ambient<ProtectedStorage> {
 public:
  // Keyring entries are filed under `keyringService`; an empty one keeps everything in the file.
  ProtectedStorage(std::string path, std::string keyringService)
      : file_(std::move(path)), service_(std::move(keyringService)) {}

  // Empty when there is none.
  std::string GetString(const std::string& key);
  void SetString(const std::string& key, const std::string& secret);
  void DeleteKey(const std::string& key);

 private:
  KeyValueFile file_;
  // Emptied at the keyring's first failure, so that it is not asked again.
  std::string service_;
};

}  // namespace Vorne

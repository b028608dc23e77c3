#pragma once

#include <string>

#include "platform/core/ambient.h"
#include "platform/core/file_lock.h"

namespace Vorne {

// The folder that holds one player's local state. Only one game may have it open.
class Profile final : public Ambient<Profile> {
 public:
  // Creates the folder if needed; throws when another game holds it.
  explicit Profile(std::string directory);

  // $XDG_DATA_HOME/<appName>.
  static std::string DefaultDirectory(const std::string& appName);

  std::string PathOf(const std::string& fileName) const { return directory_ + "/" + fileName; }
  // A random UUID, made once per profile.
  std::string DeviceId() const;

 private:
  std::string directory_;
  FileLock lock_;
};

}  // namespace Vorne

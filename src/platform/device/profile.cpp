#include "platform/device/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"

namespace Vorne {

Profile::Profile(std::string directory) : directory_(std::move(directory)) {
  std::error_code ignored;
  if (std::filesystem::create_directories(directory_, ignored))
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all, ignored);
  lock_ = open(PathOf("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock_ < 0) throw Exception("cannot use " + directory_ + " as a profile folder");
  if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return;
  close(lock_);
  throw Exception("another game is already running on the profile " + directory_);
}

Profile::~Profile() { close(lock_); }

std::string Profile::DefaultDirectory(const std::string& appName) {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return std::string(data) + "/" + appName;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/" + appName;
}

std::string Profile::DeviceId() const {
  const std::string path = PathOf("device_id");
  std::string id(Trim(ReadFile(path).value_or("")));
  if (id.empty()) WriteFileAtomically(path, id = FreshUuid());
  return id;
}

}  // namespace Vorne

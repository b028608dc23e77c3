#include "platform/device/profile.h"

#include <cstdlib>

#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"

namespace Vorne {

namespace {

const std::string& Made(const std::string& directory) {
  MakeOwnFolder(directory);
  return directory;
}

}  // namespace

Profile::Profile(std::string directory)
    : directory_(std::move(directory)),
      lock_(Made(directory_) + "/lock", "another game is already running on the profile " + directory_) {}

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

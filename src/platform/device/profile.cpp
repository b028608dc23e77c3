/*
 * Opens a player's folder under a lock and keeps a device id in it. The id is read on first use,
 * or made and its write posted. `DeviceIdKept` queues the same write behind that one and passes on
 * its failure.
 */
#include "platform/device/profile.h"

#include <cstdlib>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"

namespace Vorne {

namespace {

// Called while `lock_` is being built, since the lock's file needs the folder to exist.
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

const std::string& Profile::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  deviceId_ = Trim(ReadFile(PathOf("device_id")).value_or(""));
  // Set before any write is posted; from then on only the writer's jobs touch it.
  deviceIdOnDisk_ = !deviceId_.empty();
  if (deviceIdOnDisk_) return deviceId_;
  deviceId_ = FreshUuid();
  // A sign-in tries again if this fails.
  writer_.Post([this] {
    try {
      WriteDeviceId();
    } catch (const Exception& error) {
      Log::Error(error.what());
    }
  });
  return deviceId_;
}

Task<> Profile::DeviceIdKept() {
  if (!deviceId_.empty()) co_await writer_.Run([this] { WriteDeviceId(); });
}

void Profile::WriteDeviceId() {
  if (deviceIdOnDisk_) return;
  WriteFileAtomically(PathOf("device_id"), deviceId_);
  // Skipped when the write throws, so the next job tries again.
  deviceIdOnDisk_ = true;
}

}  // namespace Vorne

#pragma once

#include <string>

#include "platform/core/ambient.h"
#include "platform/core/file_lock.h"
#include "platform/core/task.h"
#include "platform/core/worker_thread.h"

namespace Vorne {

// The folder that holds one player's local state. Only one game may have it open.
class Profile final : public Ambient<Profile> {
 public:
  // Creates the folder if needed; throws when another game holds it.
  explicit Profile(std::string directory);

  // $XDG_DATA_HOME/<appName>.
  static std::string DefaultDirectory(const std::string& appName);

  std::string PathOf(const std::string& fileName) const { return directory_ + "/" + fileName; }
  // A random UUID, made once per profile. A new one is written away from the frame.
  const std::string& DeviceId();
  // Ends once the device id is on the disk, so that no account is made for an id that a kill could lose. A
  // write that failed is tried again, and the task fails when that fails too.
  Task<> DeviceIdKept();
  // Writes the profile's files away from the frame. It outlives whatever writes through it, and finishes
  // their writes as the profile closes.
  WorkerThread& Writer() { return writer_; }

 private:
  // On the writer's thread.
  void WriteDeviceId();

  std::string directory_;
  FileLock lock_;
  std::string deviceId_;
  // The writer's own, once the id is known.
  bool deviceIdOnDisk_ = false;
  // Last, so that it finishes its writes while the rest is still there.
  WorkerThread writer_;
};

}  // namespace Vorne

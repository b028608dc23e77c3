#pragma once

#include <map>

#include "platform/core/worker_thread.h"
#include "platform/sdk/notifications.h"

namespace Vorne::Sdk {

// Keeps the pending notifications in a file, by id, written on the writer's thread so that no change waits
// for the disk. It never shows one.
class LocalNotifications final : public Notifications {
 public:
  LocalNotifications(std::string path, WorkerThread& writer);

  const std::map<int, Notification>& Pending() const { return pending_; }

  void Initialize(const Channel&) override { initialized_ = true; }
  std::optional<Notification> CreateNotification() override;
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;

 private:
  void Save() const;

  std::string path_;
  WorkerThread& writer_;
  std::map<int, Notification> pending_;
  bool initialized_ = false;
};

}  // namespace Vorne::Sdk

#pragma once

#include <map>

#include "platform/sdk/notifications.h"

namespace Vorne::Sdk {

// Keeps the pending notifications in a file, by id. It never shows one.
class LocalNotifications final : public Notifications {
 public:
  explicit LocalNotifications(std::string path);

  const std::map<int, Notification>& Pending() const { return pending_; }

  void Initialize(const Channel&) override { initialized_ = true; }
  std::optional<Notification> CreateNotification() override;
  void Schedule(const Notification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;

 private:
  void Save() const;

  std::string path_;
  std::map<int, Notification> pending_;
  bool initialized_ = false;
};

}  // namespace Vorne::Sdk

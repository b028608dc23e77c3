/*
 * Keeps the pending notifications in a map and mirrors the whole map to a JSON file after a
 * change. The constructor loads the file; from then on the map is what counts and the file only
 * follows it. Nothing here watches the clock, so an entry stays past its delivery time until it is
 * cancelled or replaced.
 */
#include "platform/sdk/local/local_notifications.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/core/log.h"

namespace Vorne::Sdk {

// These keys must match the ones Save() writes. Icons, badge number and the reschedule flag are
// not stored, so they return to their defaults after a restart.
void ReadMembers(const JsonReader& read, Notifications::Notification& notification) {
  read("id", notification.id)("title", notification.title)("body", notification.body);
  read("group", notification.group)("delivery_time", notification.deliveryUnixSeconds);
}

LocalNotifications::LocalNotifications(std::string path, WorkerThread& writer)
    : path_(std::move(path)), writer_(writer) {
  try {
    // With no file to read, "[]" gives an empty list. Text that cannot be parsed also leaves the
    // map empty, and the next Save() replaces it.
    for (const auto& notification :
         JsonReader::Parse<std::vector<Notification>>(ReadFile(path_).value_or("[]")))
      pending_[notification.id] = notification;
  } catch (const FormatException&) {
    Log::Warning("The pending notifications in " + path_ + " cannot be read.");
  }
}

std::optional<Notifications::Notification> LocalNotifications::CreateNotification() {
  return initialized_ ? std::optional(Notification{}) : std::nullopt;
}

void LocalNotifications::Schedule(const Notification& notification) {
  pending_[notification.id] = notification;
  Save();
}

void LocalNotifications::Cancel(int id) {
  // An id that is not pending changes nothing, so it costs no write.
  if (pending_.erase(id)) Save();
}

void LocalNotifications::CancelAll() {
  pending_.clear();
  Save();
}

void LocalNotifications::Save() const {
  Json list = Json::array();
  for (const auto& [id, notification] : pending_)
    list.push_back({{"id", id},
                    {"title", notification.title},
                    {"body", notification.body},
                    {"group", notification.group},
                    {"delivery_time", notification.deliveryUnixSeconds}});
  // The text is made here, on the caller's thread, and the job owns copies of both strings. It
  // never reads pending_, which may change before the job runs.
  writer_.Post([path = path_, text = ToJsonText(list)] {
    try {
      WriteFileAtomically(path, text);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  });
}

}  // namespace Vorne::Sdk

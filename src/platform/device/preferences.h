#pragma once

#include "platform/core/ambient.h"
#include "platform/core/strings.h"
#include "platform/device/key_value_file.h"

namespace Vorne {

// Plain settings kept on the device. Each change is written on the writer's thread, away from the frame, and
// is on the disk once the preferences are destroyed.
class Preferences final : public Ambient<Preferences> {
 public:
  Preferences(std::string path, WorkerThread& writer) : file_(std::move(path), &writer) {}

  bool HasKey(const std::string& key) const { return file_.Find(key).has_value(); }
  std::string GetString(const std::string& key) const { return file_.Find(key).value_or(""); }
  int GetInt(const std::string& key, int fallback = 0) const {
    return int(ParseInteger(GetString(key)).value_or(fallback));
  }
  void SetString(const std::string& key, const std::string& value) { file_.Set(key, value); }
  void SetInt(const std::string& key, int value) { file_.Set(key, std::to_string(value)); }
  void DeleteKey(const std::string& key) { file_.Remove(key); }

 private:
  KeyValueFile file_;
};

}  // namespace Vorne

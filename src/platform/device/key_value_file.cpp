/*
 * Keeps texts in a map that is filled once from a JSON file and answers each lookup. A change
 * updates the map first, then saves the whole of it. The save goes through the writer's queue if
 * there is one.
 */
#include "platform/device/key_value_file.h"

#include <cstdio>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Vorne {

KeyValueFile::KeyValueFile(std::string path, WorkerThread* writer) : path_(std::move(path)), writer_(writer) {
  const auto text = ReadFile(path_);
  if (!text) return;
  try {
    ParseJson(*text).get_to(values_);
  } catch (const std::exception&) {
    const std::string aside = path_ + ".damaged";
    // Moved away, so that the next save does not overwrite it.
    std::rename(path_.c_str(), aside.c_str());
    Log::Error(path_ + " is damaged; it was set aside as " + aside);
  }
}

KeyValueFile::~KeyValueFile() {
  if (writer_) writer_->Finish();
}

std::optional<std::string> KeyValueFile::Find(const std::string& key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::nullopt : std::optional(entry->second);
}

void KeyValueFile::Set(const std::string& key, const std::string& value) {
  if (Find(key) == value) return;
  values_[key] = value;
  Save();
}

void KeyValueFile::Remove(const std::string& key) {
  if (values_.erase(key)) Save();
}

void KeyValueFile::Apply(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
  bool changed = false;
  // The erase comes before `|| changed`, so that an earlier change cannot skip it.
  for (const auto& [key, value] : changes)
    if (!value)
      changed = values_.erase(key) > 0 || changed;
    else if (Find(key) != value)
      values_[key] = *value, changed = true;
  if (changed) Save();
}

// Without a writer, each save has already run, and the task ends at once.
Task<> KeyValueFile::Written() {
  // The writer does its jobs in order.
  if (writer_) co_await writer_->Run([] {});
}

// A full disk must not stop the game: the values stay in memory.
void KeyValueFile::Save() {
  // The text is made here, on the caller's thread, so the job never reads the map while it
  // changes.
  auto write = [path = path_, text = ToJsonText(Json(values_))] {
    try {
      WriteFileAtomically(path, text);
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  };
  if (writer_)
    writer_->Post(std::move(write));
  else
    write();
}

}  // namespace Vorne

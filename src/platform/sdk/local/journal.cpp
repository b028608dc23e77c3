/*
 * Appends events to a file, one JSON object per line, and reads one SDK's lines back as text.
 * Write moves a full file aside before it adds a line. Read opens the path separately, so it
 * depends on Write having flushed and does not see lines that were moved aside.
 */
#include "platform/sdk/local/journal.h"

#include <fcntl.h>

#include <sstream>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace Vorne::Sdk {

namespace {

// Matches anywhere in the key and in any case: "identityToken" is left out, and so is
// "token_count".
bool IsSecret(const std::string& key) {
  const std::string upper = ToUpperAscii(key);
  return upper.find("TOKEN") != std::string::npos || upper.find("RECEIPT") != std::string::npos;
}

// Lets std::visit turn whichever type a property holds into JSON; an unset one becomes null.
struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

Journal::Journal(std::string path) : path_(std::move(path)) { Open(); }

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

void Journal::Open() {
  const int descriptor = open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  file_ = descriptor < 0 ? nullptr : fdopen(descriptor, "a");
  if (!file_) Log::Warning("Cannot write the journal " + path_);
}

void Journal::Write(const std::string& sdk, const std::string& event, const Properties& values) {
  // Tested before the write, so the last line may carry the file past kMaxBytes.
  if (file_ && std::ftell(file_) >= kMaxBytes) {
    std::fclose(file_);
    // This replaces an earlier ".old", so one past file is kept at most.
    std::rename(path_.c_str(), (path_ + ".old").c_str());
    Open();
  }
  if (!file_) return;

  Json kept = Json::object();
  for (const auto& [key, value] : values)
    if (!IsSecret(key)) kept[key] = std::visit(ToJson{}, value);
  const Json line = {
      {"time", int64_t(Clock::Get().UnixSeconds())}, {"sdk", sdk}, {"event", event}, {"values", kept}};
  std::fputs((ToJsonText(line) + "\n").c_str(), file_);
  std::fflush(file_);
}

std::vector<Journal::Entry> Journal::Read(const std::string& sdk, const std::string& event) const {
  std::vector<Entry> entries;
  std::istringstream lines(ReadFile(path_).value_or(""));
  for (std::string text; std::getline(lines, text);) {
    // A crash can leave half a line.
    auto line = TryParseJson(text);
    // The object test must come first, because value() throws on other JSON types.
    if (!line || !line->is_object() || line->value("sdk", "") != sdk) continue;
    Entry entry{sdk, line->value("event", ""), {}};
    if (!event.empty() && entry.event != event) continue;
    // Strings are taken without their quotes, so the text "5" and the number 5 both read back as
    // 5.
    for (const auto& member : (*line)["values"].items())
      entry.values[member.key()] =
          member.value().is_string() ? member.value().get<std::string>() : ToJsonText(member.value());
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace Vorne::Sdk

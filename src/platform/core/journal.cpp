#include "platform/core/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/outstanding_work.h"
#include "platform/core/scheduler.h"

namespace Vorne {

namespace {

constexpr const char* kHeader = R"({"journal":1})";
// A file that could not be written is tried again this often, changes or not.
constexpr auto kRetryPause = std::chrono::seconds(5);
// The file is written anew once it holds this many lines for each live record, and some.
constexpr size_t kLinesPerRecord = 2, kSpareLines = 64;

std::string LineOf(const std::string& key, const std::optional<std::string>& value) {
  return value ? R"({"put":)" + ToJsonText(key) + R"(,"value":)" + *value + "}\n"
               : R"({"drop":)" + ToJsonText(key) + "}\n";
}

// Whether the line was one of the journal's. Only a whole line counts: one cut short, even just before its
// last brace, leaves the key's earlier value in place. A value is taken as it stands, checked but not parsed,
// when the line is in the form that the journal writes.
bool ReadLine(std::string_view line, Journal::Records& records) {
  constexpr std::string_view kPut = R"({"put":)", kValue = R"(,"value":)";
  if (const size_t value = line.find(kValue);
      line.starts_with(kPut) && line.ends_with('}') && value != std::string_view::npos) {
    const std::optional<Json> key = TryParseJson(line.substr(kPut.size(), value - kPut.size()));
    const size_t start = value + kValue.size();
    const std::string_view text = line.substr(start, line.size() - 1 - start);
    if (key && key->is_string() && IsJson(text)) {
      records[key->get<std::string>()] = std::string(text);
      return true;
    }
  }
  const std::optional<Json> parsed = TryParseJson(line);
  if (!parsed || !parsed->is_object()) return false;
  if (const auto put = parsed->find("put"); put != parsed->end() && put->is_string()) {
    const auto value = parsed->find("value");
    if (value == parsed->end()) return false;
    records[put->get<std::string>()] = ToJsonText(*value);
    return true;
  }
  if (const auto drop = parsed->find("drop"); drop != parsed->end() && drop->is_string()) {
    records.erase(drop->get<std::string>());
    return true;
  }
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : ".";
}

// "pending_writes.spoilt-1800000000.json", or "-2.json" and on for the second and later of one second.
struct SpoiltCopy {
  std::filesystem::path path;
  int64_t seconds = 0;
  int nth = 1;
};

// Those beside the file, the newest first. One whose name tells no time counts as the oldest.
std::vector<SpoiltCopy> SpoiltCopies(const std::filesystem::path& file) {
  const std::string prefix = file.stem().string() + ".spoilt-", extension = file.extension().string();
  std::vector<SpoiltCopy> copies;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix)) continue;
    SpoiltCopy& copy = copies.emplace_back(SpoiltCopy{entry.path()});
    std::string_view stamp = std::string_view(name).substr(prefix.size());
    if (stamp.ends_with(extension)) stamp.remove_suffix(extension.size());
    const char* end = stamp.data() + stamp.size();
    const auto [rest, failed] = std::from_chars(stamp.data(), end, copy.seconds);
    if (failed == std::errc() && rest != end && *rest == '-') std::from_chars(rest + 1, end, copy.nth);
  }
  std::ranges::sort(copies, std::ranges::greater{},
                    [](const SpoiltCopy& copy) { return std::pair(copy.seconds, copy.nth); });
  return copies;
}

// Beside the file, taken by nothing else, and after every copy of the same second.
std::filesystem::path SpoiltName(const std::filesystem::path& file, const std::vector<SpoiltCopy>& copies) {
  const auto seconds = int64_t(Clock::IsRunning() ? Clock::Get().UnixSeconds() : 0);
  int nth = 1;
  for (const SpoiltCopy& copy : copies)
    if (copy.seconds == seconds) nth = std::max(nth, copy.nth + 1);
  for (;; ++nth) {
    std::string name = file.stem().string() + ".spoilt-" + std::to_string(seconds);
    if (nth > 1) name += "-" + std::to_string(nth);
    const std::filesystem::path spoilt = FolderOf(file) / (name + file.extension().string());
    if (!std::filesystem::exists(std::filesystem::symlink_status(spoilt))) return spoilt;
  }
}

// A second name for the same file takes no room, so it can be made on a full disk too, and so can a new name
// for what is not a file. A file itself stays where the next start reads it until a journal writes it anew.
bool MakeSpoiltCopy(const std::filesystem::path& file, const std::filesystem::path& spoilt) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    std::filesystem::rename(file, spoilt, error);
    return !error;
  }
  std::filesystem::create_hard_link(file, spoilt, error);
  if (!error) return true;
  std::filesystem::copy_file(file, spoilt, error);
  if (!error) return true;
  // A copy cut short by a full disk would take the room that a journal needs.
  std::filesystem::remove(spoilt, error);
  return false;
}

// A copy keeps the blocks of a file that the journal has since written anew, so that they would pile up on a
// small disk.
void KeepNewest(const std::vector<SpoiltCopy>& copies, const std::filesystem::path& kept) {
  size_t left = Journal::kMostSpoiltCopies - 1;
  std::error_code error;
  for (const SpoiltCopy& copy : copies)
    if (copy.path == kept)
      continue;
    else if (left > 0)
      --left;
    else
      std::filesystem::remove_all(copy.path, error);
}

// The changes of every journal that have yet to be tried, the first writing of each file among them.
OutstandingWork& AllOutstanding() {
  static OutstandingWork outstanding;
  return outstanding;
}

bool WriteAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = write(file, text.data(), text.size());
    if (count > 0)
      text.remove_prefix(size_t(count));
    else if (errno != EINTR)
      return false;
  }
  return true;
}

}  // namespace

Journal::Contents Journal::Read(const std::string& path) {
  Contents contents;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return contents;
  // Anything but a file is not opened: a pipe would hold up the start.
  const std::optional<std::string> text =
      std::filesystem::is_regular_file(status) ? ReadFile(path) : std::nullopt;
  if (!text) {
    contents.unreadable = true;
    return contents;
  }

  std::string_view rest = *text;
  bool headed = false;
  int lines = 0;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (lines++ == 0 && line == kHeader) {
      headed = true;
      continue;
    }
    if (!ReadLine(line, contents.records)) ++contents.unreadableLines;
  }
  if (!headed && contents.records.empty()) {
    contents.foreign = *text;
    contents.unreadableLines = 0;
  } else if (!headed) {
    ++contents.unreadableLines;
  }
  return contents;
}

std::string Journal::SetAside(const std::string& path) {
  const std::filesystem::path file(path);
  const std::vector<SpoiltCopy> copies = SpoiltCopies(file);
  std::error_code error;
  const auto same = std::ranges::find_if(
      copies, [&](const SpoiltCopy& copy) { return std::filesystem::equivalent(copy.path, file, error); });
  const std::filesystem::path spoilt = same != copies.end() ? same->path : SpoiltName(file, copies);
  if (same == copies.end() && !MakeSpoiltCopy(file, spoilt)) return "";
  KeepNewest(copies, spoilt);
  return spoilt.string();
}

Journal::Journal(std::string path, Records records, std::function<void(bool kept)> onKeeping,
                 std::function<void(uint64_t change)> onKept)
    : path_(std::move(path)),
      mailbox_(Scheduler::IsRunning() ? Scheduler::Get().GetMailbox() : nullptr),
      listener_(std::make_shared<Listener>(std::move(onKeeping), std::move(onKept))),
      live_(std::move(records)) {
  AllOutstanding().Add(1);
  thread_ = std::thread([this] { Run(); });
}

Journal::~Journal() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

uint64_t Journal::Put(std::string key, std::function<std::string()> valueJson) {
  uint64_t change;
  {
    std::lock_guard lock(mutex_);
    changes_.push_back({std::move(key), std::move(valueJson)});
    change = ++made_;
    AllOutstanding().Add(1);
  }
  changed_.notify_one();
  return change;
}

uint64_t Journal::Drop(std::string key) { return Put(std::move(key), nullptr); }

void Journal::AwaitDisk() { AllOutstanding().AwaitNone(); }

void Journal::Run() {
  Tell(Rewrite());
  AllOutstanding().Settle(1);
  for (;;) {
    std::vector<Change> changes;
    bool stopping = false;
    uint64_t made = 0;
    {
      std::unique_lock lock(mutex_);
      const auto due = [&] { return stopping_ || !changes_.empty(); };
      if (whole_)
        changed_.wait(lock, due);
      else
        changed_.wait_for(lock, kRetryPause, due);
      changes = std::exchange(changes_, {});
      made = made_;
      stopping = stopping_;
    }
    const bool kept = Write(changes);
    Tell(kept);
    // A rewrite after a failure holds the changes that the failed writes lacked too.
    if (kept && made > keptTold_) TellKept(keptTold_ = made);
    AllOutstanding().Settle(changes.size());
    if (stopping) return;
  }
}

bool Journal::Write(const std::vector<Change>& changes) {
  std::vector<Made> made;
  for (const Change& change : changes) {
    made.push_back({change.key, change.valueJson ? std::optional(change.valueJson()) : std::nullopt});
    if (made.back().value)
      live_[change.key] = *made.back().value;
    else
      live_.erase(change.key);
  }
  if (whole_ && lines_ + made.size() <= kLinesPerRecord * live_.size() + kSpareLines && Append(made))
    return true;
  return Rewrite();
}

bool Journal::Append(const std::vector<Made>& changes) {
  if (changes.empty()) return true;
  std::string text;
  for (const Made& change : changes) text += LineOf(change.key, change.value);
  const int file = open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  const bool written = file >= 0 && WriteAll(file, text) && fdatasync(file) == 0;
  if (file >= 0) close(file);
  // A line cut short by a full disk is overwritten by the rewrite that follows.
  whole_ = written;
  lines_ += changes.size();
  return written;
}

bool Journal::Rewrite() {
  std::string text = std::string(kHeader) + "\n";
  for (const auto& [key, value] : live_) text += LineOf(key, value);
  try {
    WriteFileAtomically(path_, text);
  } catch (const Exception&) {
    whole_ = false;
    return false;
  }
  whole_ = true;
  lines_ = live_.size();
  return true;
}

void Journal::Tell(bool kept) {
  if (kept == told_ || !mailbox_) return;
  told_ = kept;
  Post(*mailbox_, [listener = std::weak_ptr(listener_), kept] {
    if (const auto alive = listener.lock()) alive->onKeeping(kept);
  });
}

void Journal::TellKept(uint64_t change) {
  if (!mailbox_) return;
  Post(*mailbox_, [listener = std::weak_ptr(listener_), change] {
    if (const auto alive = listener.lock(); alive && alive->onKept) alive->onKept(change);
  });
}

}  // namespace Vorne

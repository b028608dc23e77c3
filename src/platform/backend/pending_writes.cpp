#include "platform/backend/pending_writes.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"

namespace Vorne::Nakama {

namespace {

constexpr const char* kKindNames[] = {"rpc", "storage", "score"};

struct KeptWrite {
  std::string kind, target, key, body, lane;
  int64_t score = 0;
};

void ReadMembers(const JsonReader& read, KeptWrite& write) {
  read("kind", write.kind)("target", write.target)("key", write.key)("body", write.body);
  read("score", write.score)("lane", write.lane);
}

struct KeptFile {
  std::vector<KeptWrite> writes;
  std::map<std::string, std::string> versions;
};

void ReadMembers(const JsonReader& read, KeptFile& file) {
  read("writes", file.writes)("versions", file.versions);
}

std::optional<PendingWrite::Kind> KindNamed(const std::string& name) {
  for (size_t kind = 0; kind < std::size(kKindNames); ++kind)
    if (name == kKindNames[kind]) return PendingWrite::Kind(kind);
  return std::nullopt;
}

std::string AddressOf(const std::string& collection, const std::string& key) {
  return collection + "/" + key;
}

// A refusal that no repeat can turn into success. A 401 outlived a sign-in, which may work later, and 408
// and 429 ask for patience.
bool WillNeverLand(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const ApiResponseException& refusal) {
    const int status = refusal.StatusCode;
    return status >= 400 && status < 500 && status != HttpStatus::kUnauthorized && status != 408 &&
           status != 429;
  } catch (...) {
    return false;
  }
}

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace

PendingWrites::PendingWrites(std::shared_ptr<Client> client, std::string path)
    : client_(std::move(client)), path_(std::move(path)) {
  Load();
}

void PendingWrites::Load() {
  if (path_.empty()) return;
  const auto text = ReadFile(path_);
  if (!text) return;
  KeptFile kept;
  try {
    kept = JsonReader::Parse<KeptFile>(*text);
  } catch (const FormatException& error) {
    if (client_->Logger)
      client_->Logger->WarnFormat("The pending writes cannot be read: {0}",
                                  fmt::make_format_args(error.what()));
    return;
  }
  versions_ = std::move(kept.versions);
  for (KeptWrite& write : kept.writes)
    if (const auto kind = KindNamed(write.kind))
      lanes_[write.lane].entries.push_back({{*kind, std::move(write.target), std::move(write.key),
                                             std::move(write.body), write.score, write.lane},
                                            nextNumber_++});
}

// Oldest first within each lane, which is all that order means here.
void PendingWrites::Keep() const {
  if (path_.empty()) return;
  Json writes = Json::array();
  for (const PendingWrite& write : Pending())
    writes.push_back({{"kind", kKindNames[int(write.kind)]},
                      {"target", write.target},
                      {"key", write.key},
                      {"body", write.body},
                      {"score", write.score},
                      {"lane", write.lane}});
  WriteFileAtomically(path_, ToJsonText({{"writes", writes}, {"versions", versions_}}));
}

std::vector<PendingWrite> PendingWrites::Pending() const {
  std::vector<const Entry*> entries;
  for (const auto& [name, lane] : lanes_)
    for (const Entry& entry : lane.entries) entries.push_back(&entry);
  std::ranges::sort(entries, {}, &Entry::number);
  std::vector<PendingWrite> writes;
  for (const Entry* entry : entries) writes.push_back(entry->write);
  return writes;
}

bool PendingWrites::HasPending(const std::string& lane) const {
  const auto found = lanes_.find(lane);
  return found != lanes_.end() && !found->second.entries.empty();
}

void PendingWrites::Start(std::function<SessionRef()> session) {
  session_ = std::move(session);
  for (const auto& [name, lane] : lanes_)
    if (!lane.entries.empty()) Wake(name);
}

std::vector<Task<std::string>> PendingWrites::Add(std::vector<PendingWrite> writes) {
  std::vector<Task<std::string>> outcomes;
  for (PendingWrite& write : writes) {
    const uint64_t number = nextNumber_++;
    outcomes.push_back(outcomes_[number].GetTask());
    lanes_[write.lane].entries.push_back({std::move(write), number});
  }
  Keep();
  for (const auto& [name, lane] : lanes_)
    if (!lane.entries.empty()) Wake(name);
  return outcomes;
}

Task<std::string> PendingWrites::Add(PendingWrite write) {
  return Add(std::vector{std::move(write)}).front();
}

Task<> PendingWrites::SendNow(std::vector<std::string> lanes) {
  if (!session_) throw InvalidOperationException("The pending writes cannot be sent before a sign-in.");
  if (lanes.empty())
    for (const auto& [name, lane] : lanes_) lanes.push_back(name);
  std::vector<Task<>> landed;
  for (const std::string& name : lanes) {
    Lane& lane = lanes_[name];
    if (lane.entries.empty()) continue;
    landed.push_back(lane.waiters.emplace_back().GetTask());
    Wake(name);
  }
  co_await WhenAll(std::move(landed));
}

void PendingWrites::KnowVersion(const std::string& collection, const std::string& key,
                                const std::string& version) {
  versions_[AddressOf(collection, key)] = version.empty() ? "*" : version;
}

// A lane that waits out a pause tries again at once.
void PendingWrites::Wake(const std::string& name) {
  if (!session_) return;
  Lane& lane = lanes_[name];
  if (lane.sending)
    lane.pause.Cancel();
  else
    Send(name);
}

Task<> PendingWrites::Send(std::string name) {
  Lane& lane = lanes_[name];
  lane.sending = true;
  double pause = kFirstPauseSeconds;
  while (!lane.entries.empty()) {
    std::exception_ptr failure;
    try {
      Settle(name, co_await Attempt(lane.entries.front().write), nullptr);
      pause = kFirstPauseSeconds;
      continue;
    } catch (...) {
      failure = std::current_exception();
    }
    if (WillNeverLand(failure)) {
      if (client_->Logger)
        client_->Logger->ErrorFormat(
            "A write to {0} was refused, and is dropped: {1}",
            fmt::make_format_args(lane.entries.front().write.target, Describe(failure)));
      Settle(name, std::nullopt, failure);
      continue;
    }
    for (const auto& waiter : std::exchange(lane.waiters, {})) waiter.SetException(failure);
    lane.pause = Cancellation();
    try {
      co_await Delay(pause, lane.pause);
    } catch (const OperationCanceledException&) {
    }
    pause = std::min(2 * pause, kLongestPauseSeconds);
  }
  lane.sending = false;
  for (const auto& waiter : std::exchange(lane.waiters, {})) waiter.SetResult();
}

Task<std::string> PendingWrites::Attempt(const PendingWrite& write) {
  switch (write.kind) {
    case PendingWrite::Kind::Rpc:
      co_return (co_await client_->RpcAsync(session_(), write.target, write.body)).Payload;
    case PendingWrite::Kind::Score:
      co_await client_->WriteLeaderboardRecordAsync(session_(), write.target, write.score, 0, write.body);
      co_return "";
    case PendingWrite::Kind::Storage: co_return co_await WriteObject(write);
  }
  co_return "";
}

// When the version clashes, another write of the object landed first: perhaps this very one, whose reply
// was lost. The stored value then tells which to keep.
Task<std::string> PendingWrites::WriteObject(PendingWrite write) {
  const std::string address = AddressOf(write.target, write.key);
  for (int clashes = 0;;) {
    const auto known = versions_.find(address);
    const std::string version = known == versions_.end() ? "" : known->second;
    try {
      const ApiStorageObjectAcks acks = co_await client_->WriteStorageObjectsAsync(
          session_(), {{write.target, write.key, write.body, 1, 1, version}});
      if (!acks.Acks.empty()) versions_[address] = acks.Acks.front().Version;
      co_return "";
    } catch (const ApiResponseException& refusal) {
      const bool clash = !version.empty() && refusal.StatusCode == HttpStatus::kBadRequest &&
                         refusal.GrpcStatusCode == GrpcStatus::kInvalidArgument;
      if (!clash || ++clashes > kMostClashes) throw;
    }
    const SessionRef session = session_();
    const ApiStorageObjects stored =
        co_await client_->ReadStorageObjectsAsync(session, {{write.target, write.key, session->UserId()}});
    if (stored.Objects.empty()) {
      versions_[address] = "*";
      continue;
    }
    versions_[address] = stored.Objects.front().Version;
    if (KeepsStored && KeepsStored(write, stored.Objects.front().Value)) co_return "";
  }
}

void PendingWrites::Settle(const std::string& name, std::optional<std::string> reply,
                           std::exception_ptr refusal) {
  Lane& lane = lanes_[name];
  const Entry entry = std::move(lane.entries.front());
  lane.entries.pop_front();
  Keep();
  if (reply) Landed.Raise(entry.write, *reply);
  const uint64_t number = entry.number;
  auto outcome = outcomes_.extract(number);
  if (outcome.empty()) return;
  if (reply)
    outcome.mapped().SetResult(std::move(*reply));
  else
    outcome.mapped().SetException(refusal);
}

}  // namespace Vorne::Nakama

/*
 * Holds writes for the backend until they land or are dropped, and across restarts if it has a
 * path. Add numbers each write, puts it in the lane of its player, server and name, and records it
 * in the journal. One Send loop per lane takes writes from the front, waits for the journal, tries
 * them and retries after growing pauses; Settle then removes the write and completes its tasks.
 * The constructor reads back what an earlier run left, and nothing goes out before Start supplies
 * the session. Known object versions are kept beside the writes to detect clashes.
 */
#include "platform/backend/pending_writes.h"

#include <charconv>
#include <cstring>
#include <set>

#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"

namespace Vorne::Nakama {

namespace {

// The order must match PendingWrite::Kind: TextOf uses the kind as an index here, and KindNamed
// casts the index back.
constexpr const char* kKindNames[] = {"rpc", "storage", "score"};
// The prefix of a journal key tells ReadJournal which sort of record it has; a key with none of
// them counts as unreadable.
constexpr const char *kWritePrefix = "write-", *kVersionPrefix = "version-", *kBatchPrefix = "batch-";
// Joins the parts of a name; it appears in none of them.
constexpr char kSeparator = '\x1f';

struct KeptWrite {
  std::string kind, target, key, body, lane, player, server;
  int64_t score = 0, number = 0;
  std::optional<int64_t> madeAt, batch;
};

void ReadMembers(const JsonReader& read, KeptWrite& write) {
  read("kind", write.kind)("target", write.target)("key", write.key)("body", write.body);
  read("score", write.score)("lane", write.lane)("player", write.player)("server", write.server);
  read("made_at", write.madeAt)("number", write.number)("batch", write.batch);
}

struct KeptVersion {
  std::string player, server, collection, key, version;
};

void ReadMembers(const JsonReader& read, KeptVersion& version) {
  read("player", version.player)("server", version.server)("collection", version.collection);
  read("key", version.key)("version", version.version);
}

std::optional<PendingWrite::Kind> KindNamed(const std::string& name) {
  for (size_t kind = 0; kind < std::size(kKindNames); ++kind)
    if (name == kKindNames[kind]) return PendingWrite::Kind(kind);
  return std::nullopt;
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string joined;
  // Each part is followed by the separator, the last and empty ones too, so that {"a", ""} and
  // {"", "a"} give different names.
  for (const std::string_view part : parts) (joined += part) += kSeparator;
  return joined;
}

std::string WriteKey(uint64_t number) { return kWritePrefix + std::to_string(number); }
// Put once the file holds every write of the batch, whose first write has that number.
std::string BatchKey(uint64_t first) { return kBatchPrefix + std::to_string(first); }

// The number in a batch's key; nothing for another key.
std::optional<int64_t> BatchNamed(const std::string& key) {
  if (!key.starts_with(kBatchPrefix)) return std::nullopt;
  int64_t first = 0;
  const char* end = key.data() + key.size();
  const auto [stop, error] = std::from_chars(key.data() + std::strlen(kBatchPrefix), end, first);
  // The digits must reach the end of the key: "batch-12" gives 12, while "batch-12x" and "batch-"
  // give nothing.
  return error == std::errc() && stop == end ? std::optional(first) : std::nullopt;
}

// The text of a write's journal record. Batch 0 stands for a write that belongs to no batch, and
// the time is cut to whole seconds.
std::string TextOf(const PendingWrite& write, uint64_t number, uint64_t batch) {
  return ToJsonText({{"kind", kKindNames[int(write.kind)]},
                     {"target", write.target},
                     {"key", write.key},
                     {"body", write.body},
                     {"score", write.score},
                     {"lane", write.lane},
                     {"player", write.player},
                     {"server", write.server},
                     {"made_at", int64_t(write.madeAt)},
                     {"number", number},
                     {"batch", batch}});
}

// An earlier version kept every write in one object, in the order added, for nobody in particular. Answers
// how many of its entries could not be read.
int ReadOlderFile(const std::string& text, std::vector<KeptWrite>& writes,
                  std::vector<KeptVersion>& versions) {
  const std::optional<Json> older = TryParseJson(text);
  // A text without this shape counts as a single unreadable entry, which is enough for ReadJournal
  // to set the file aside.
  if (!older || !older->is_object() || !older->contains("writes") || !older->at("writes").is_array())
    return 1;
  int unreadable = 0;
  for (const Json& write : older->at("writes")) {
    try {
      writes.push_back(JsonReader::Parse<KeptWrite>(ToJsonText(write)));
      // The position serves as the number, 1 for the first entry, so that the later sort by number
      // keeps the order of the file.
      writes.back().number = int64_t(writes.size());
    } catch (const FormatException&) {
      ++unreadable;
    }
  }
  // By "collection/key".
  if (const auto known = older->find("versions"); known != older->end() && known->is_object())
    for (const auto& [address, version] : known->items())
      if (const size_t slash = address.find('/'); slash != std::string::npos && version.is_string())
        versions.push_back({"", "", address.substr(0, slash), address.substr(slash + 1), version});
  return unreadable;
}

// Nothing for an entry of a kind that this version does not know.
std::optional<PendingWrite> WriteOf(KeptWrite kept) {
  const auto kind = KindNamed(kept.kind);
  if (!kind) return std::nullopt;
  // An earlier version kept no time, and a run that never heard the server knew none; such a write counts
  // from the first reply of this run.
  return PendingWrite{*kind,
                      std::move(kept.target),
                      std::move(kept.key),
                      std::move(kept.body),
                      kept.score,
                      std::move(kept.lane),
                      std::move(kept.player),
                      std::move(kept.server),
                      double(kept.madeAt.value_or(0))};
}

// Does not compare player, server or lane. Add calls it for the entries of one lane, where these
// are equal already.
bool IsSameObject(const PendingWrite& write, const PendingWrite& other) {
  return write.kind == PendingWrite::Kind::Storage && other.kind == PendingWrite::Kind::Storage &&
         write.target == other.target && write.key == other.key;
}

std::string Describe(const std::exception_ptr& failure) {
  try {
    // An exception_ptr cannot be looked into directly; throwing it again is the way to reach its
    // message.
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

PendingWrites::~PendingWrites() = default;

void PendingWrites::Load() {
  // Without a path journal_ stays null, which each use of it checks, and the writes last as long
  // as this object.
  if (path_.empty()) return;
  std::vector<PendingWrite> writes = ReadJournal();

  // Only the newest write of an object need land.
  const auto objectOf = [](const PendingWrite& write) {
    return Joined({write.player, write.server, write.lane, write.target, write.key});
  };
  // A later index overwrites an earlier one. For writes A, B, A the entry for A ends at 2, so the
  // loop below skips index 0 and keeps B and the second A, in that order.
  std::map<std::string, size_t> newest;
  for (size_t i = 0; i < writes.size(); ++i)
    if (writes[i].kind == PendingWrite::Kind::Storage) newest[objectOf(writes[i])] = i;
  Journal::Records records;
  for (const auto& [object, version] : versions_) records[VersionKey(object)] = VersionText(object, version);
  for (size_t i = 0; i < writes.size(); ++i) {
    if (writes[i].kind == PendingWrite::Kind::Storage && newest[objectOf(writes[i])] != i) continue;
    // Numbers are given afresh in the old order. That does not disturb the old keys, as the
    // journal starts from the records gathered here.
    const uint64_t number = nextNumber_++;
    // The file written anew holds every batch whole.
    records[WriteKey(number)] = TextOf(writes[i], number, 0);
    // Moves the write away, so its record's text has to be made first.
    Enter({std::move(writes[i]), number});
  }
  journal_ = std::make_unique<Journal>(
      path_, std::move(records), [this](bool kept) { OnKeeping(kept); },
      [this](uint64_t change) { OnKept(change); });
}

std::vector<PendingWrite> PendingWrites::ReadJournal() {
  const Journal::Contents contents = Journal::Read(path_);
  if (contents.unreadable) {
    // An empty name means that the file could not be moved aside, and the log says so. Either way
    // this run begins with no writes.
    const std::string aside = Journal::SetAside(path_);
    if (client_->Logger)
      client_->Logger->ErrorFormat(aside.empty()
                                       ? "The pending writes cannot be read: {0} is no file that can "
                                         "be read, and cannot be moved aside."
                                       : "The pending writes cannot be read: {0} is no file that can "
                                         "be read. What stood there is kept as {1}.",
                                   fmt::make_format_args(path_, aside));
    return {};
  }
  int unreadable = contents.unreadableLines;
  std::vector<KeptWrite> kept;
  std::vector<KeptVersion> versions;
  std::set<int64_t> wholeBatches;
  if (contents.foreign) unreadable += ReadOlderFile(*contents.foreign, kept, versions);
  for (const auto& [key, value] : contents.records) {
    // Caught for each record, so that one bad entry costs none of the others.
    try {
      if (const std::optional<int64_t> batch = BatchNamed(key))
        wholeBatches.insert(*batch);
      else if (key.starts_with(kVersionPrefix))
        versions.push_back(JsonReader::Parse<KeptVersion>(value));
      else if (key.starts_with(kWritePrefix))
        kept.push_back(JsonReader::Parse<KeptWrite>(value));
      else
        ++unreadable;
    } catch (const FormatException&) {
      ++unreadable;
    }
  }
  // Versions from an older file stand first in the list, so one from a proper record replaces them
  // for the same object.
  for (KeptVersion& version : versions)
    versions_[{version.player, version.server, version.collection, version.key}] = version.version;

  // The number decides and not the key: as text, "write-10" comes before "write-9".
  std::ranges::stable_sort(kept, {}, &KeptWrite::number);
  std::vector<PendingWrite> writes;
  // In a file that reads whole, a batch without its record is one that a kill cut short as it was written.
  // A spoilt file may have lost the record of a batch that went out, and keeps whatever can be read.
  const bool readsWhole = unreadable == 0;
  int cutShort = 0;
  // In a file that reads whole, writes 5, 6 and 7 of batch 5 are all dropped if "batch-5" is
  // missing. A missing batch or batch 0 passes. readsWhole is settled before the loop, so an
  // unknown kind met here does not change how the writes after it are judged.
  for (KeptWrite& write : kept) {
    if (readsWhole && write.batch.value_or(0) != 0 && !wholeBatches.contains(*write.batch))
      ++cutShort;
    else if (auto known = WriteOf(std::move(write)))
      writes.push_back(std::move(*known));
    else
      ++unreadable;
  }
  if (cutShort > 0 && client_->Logger)
    client_->Logger->WarnFormat(
        "A run ended while keeping {0} writes together, before any of them went out; they are dropped.",
        fmt::make_format_args(cutShort));
  if (unreadable == 0) return writes;
  // Done before Load has the file written anew from the readable entries, which would lose the
  // others.
  const std::string copy = Journal::SetAside(path_);
  if (client_->Logger)
    client_->Logger->ErrorFormat(
        "The pending writes were not all readable: {0} entries were not, and the {1} that were are kept. "
        "The file as it was is kept as {2}.",
        fmt::make_format_args(unreadable, writes.size(), copy.empty() ? "nothing" : copy));
  return writes;
}

// The lane follows from the write's own player, server and lane name, so whoever changes one of
// these must enter the write again, as Start does. A missing lane is made.
PendingWrites::Entry& PendingWrites::Enter(Entry entry) {
  const PendingWrite& write = entry.write;
  const std::string id = Joined({write.player, write.server, write.lane});
  auto [found, made] = lanes_.try_emplace(id, Lane{write.player, write.server, write.lane});
  return found->second.entries.emplace_back(std::move(entry));
}

// Puts the write's record, replacing an earlier one of the same number, and notes the change that
// UntilKept has to wait for. The lambda holds copies, so the text does not depend on the entry
// staying in its lane.
void PendingWrites::Keep(Entry& entry) {
  if (journal_)
    entry.keptAs =
        journal_->Put(WriteKey(entry.number), [write = entry.write, number = entry.number,
                                               batch = entry.batch] { return TextOf(write, number, batch); });
}

// Counts one write out of its batch. A batch of three goes 2, 1, 0, and at 0 its record leaves the
// journal; a write without a batch finds no count. Callers drop the write's own record first: the
// other way round, a kill could leave a write whose batch has no record, which ReadJournal
// discards.
void PendingWrites::Release(uint64_t batch) {
  const auto found = batches_.find(batch);
  if (found == batches_.end() || --found->second > 0) return;
  if (journal_) journal_->Drop(BatchKey(batch));
  batches_.erase(found);
}

// Gives an undated write its server time once that is known. A write made in this run has the
// local clock's reading from Add to convert; one without it takes the server's present time. Send
// asks again on each turn until there is an answer.
void PendingWrites::DateOnServer(Entry& entry) {
  if (entry.write.madeAt != 0) return;
  const std::optional<double> at =
      entry.madeSeconds ? client_->ServerUnixSecondsAt(*entry.madeSeconds) : client_->ServerUnixSeconds();
  if (!at) return;
  entry.write.madeAt = *at;
  // Also moves keptAs on, so Send waits until the dated record is kept.
  Keep(entry);
}

// A write goes out only once the file holds it, so that a kill cannot leave one on its way that no later run
// knows of, such as a grant whose day's save landed. A file that cannot be written holds up nothing.
Task<> PendingWrites::UntilKept(uint64_t change) {
  // A loop, because OnKept resumes all waiters at every change, and each has to see whether its
  // own has been reached.
  while (journal_ && journal_->Tells() && !cannotKeep_ && kept_ < change)
    co_await keptWaiters_.emplace_back().GetTask();
}

void PendingWrites::OnKept(uint64_t change) {
  kept_ = std::max(kept_, change);
  // The list is taken out first: a resumed waiter may wait again at once, and then joins the new
  // list and not the one being walked.
  for (const auto& waiter : std::exchange(keptWaiters_, {})) waiter.SetResult();
}

void PendingWrites::OnKeeping(bool kept) {
  cannotKeep_ = !kept;
  // Waiters resume on a failure too, and find cannotKeep_ set, which ends their wait.
  for (const auto& waiter : std::exchange(keptWaiters_, {})) waiter.SetResult();
  // The flag is not reset here, so the log line and the event come for the first failure and not
  // for later ones.
  if (kept || std::exchange(toldCannotKeep_, true)) return;
  if (client_->Logger)
    client_->Logger->ErrorFormat("The pending writes cannot be kept in {0}; they are sent all the same.",
                                 fmt::make_format_args(path_));
  CannotKeep.Raise();
}

std::string PendingWrites::Player() const {
  const SessionRef session = session_ ? session_() : nullptr;
  return session ? session->UserId() : "";
}

bool PendingWrites::IsTheSessions(const Lane& lane) const {
  // Before Start there is no session to compare with, and the lanes that name no player are the
  // ones that count.
  if (!session_) return lane.player.empty();
  const std::string player = Player();
  return !player.empty() && lane.player == player && lane.server == client_->Server();
}

std::string PendingWrites::LaneOf(const std::string& name) const {
  return session_ ? Joined({Player(), client_->Server(), name}) : Joined({"", "", name});
}

std::vector<PendingWrite> PendingWrites::Pending() const {
  std::vector<const Entry*> entries;
  // Before Start this takes in every lane, whoever its player is; afterwards just those of the
  // session.
  for (const auto& [id, lane] : lanes_)
    if (!session_ || IsTheSessions(lane))
      for (const Entry& entry : lane.entries) entries.push_back(&entry);
  // Merges the lanes back into the order in which the writes were numbered. Pointers are sorted so
  // that each write is copied once, at the end.
  std::ranges::sort(entries, {}, &Entry::number);
  std::vector<PendingWrite> writes;
  for (const Entry* entry : entries) writes.push_back(entry->write);
  return writes;
}

bool PendingWrites::HasPending(const std::string& lane) const {
  const auto found = lanes_.find(LaneOf(lane));
  return found != lanes_.end() && !found->second.entries.empty();
}

void PendingWrites::Start(std::function<SessionRef()> session) {
  session_ = std::move(session);
  const std::string player = Player();
  // Writes that name nobody were made before there was a player to name.
  for (auto lane = lanes_.begin(); lane != lanes_.end();) {
    if (!lane->second.player.empty()) {
      ++lane;
      continue;
    }
    for (Entry& entry : lane->second.entries) {
      entry.write.player = player;
      entry.write.server = client_->Server();
      // The number stays the same, so the new record replaces the one without a player under the
      // same key.
      Keep(Enter(std::move(entry)));
    }
    lane = lanes_.erase(lane);
  }
  for (auto known = versions_.begin(); known != versions_.end();) {
    if (!known->first.player.empty()) {
      ++known;
      continue;
    }
    const StoredObject own{player, client_->Server(), known->first.collection, known->first.key};
    // A version already known for this player wins over one that names nobody.
    if (!versions_.contains(own)) KeepVersion(own, known->second);
    known = versions_.erase(known);
  }
  // Comes last, so that the loops start with writes and versions already under the player's name.
  for (const auto& [id, lane] : lanes_)
    if (IsTheSessions(lane) && !lane.entries.empty()) Wake(id);
}

// Answers one task for each write, in the order given. The steps are ordered for a kill at any
// point: first the new records, then the batch's own record, then the removal of what they
// replace, and last the sending.
std::vector<Task<std::string>> PendingWrites::Add(std::vector<PendingWrite> writes) {
  std::vector<Task<std::string>> outcomes;
  std::vector<std::string> added;
  std::vector<Entry> replaced;
  const uint64_t first = nextNumber_;
  const bool together = writes.size() > 1 && journal_;
  const std::string player = Player();
  for (PendingWrite& write : writes) {
    if (write.player.empty()) write.player = player;
    if (write.server.empty() && !write.player.empty()) write.server = client_->Server();
    // Stays 0 while the server's time is unknown; DateOnServer fills it in later from the clock
    // reading stored with the entry.
    if (write.madeAt == 0) write.madeAt = client_->ServerUnixSeconds().value_or(0);
    const uint64_t number = nextNumber_++;
    // A list, since a write also takes over the tasks of the writes it replaces.
    outcomes.push_back(outcomes_[number].emplace_back().GetTask());
    const std::string id = Joined({write.player, write.server, write.lane});
    if (const auto lane = lanes_.find(id); lane != lanes_.end()) {
      // The write on its way stays; one that waits gives way to this newer one of its object.
      auto& entries = lane->second.entries;
      // Skips the front entry while it is being attempted. The minimum keeps the iterator within
      // an empty lane.
      auto entry = entries.begin() + std::min<ptrdiff_t>(lane->second.attempting ? 1 : 0, entries.size());
      while (entry != entries.end())
        if (IsSameObject(entry->write, write)) {
          auto waiting = outcomes_.extract(entry->number);
          // If write 9 replaces write 4, the task handed out for 4 now completes with the outcome
          // of 9.
          if (!waiting.empty())
            for (auto& outcome : waiting.mapped()) outcomes_[number].push_back(std::move(outcome));
          replaced.push_back(std::move(*entry));
          entry = entries.erase(entry);
        } else {
          ++entry;
        }
    }
    Keep(Enter({std::move(write), number, 0, Clock::Get().Seconds(), together ? first : 0}));
    // Each lane is listed once. A second mention would make the visits below count its entries
    // twice in batches_.
    if (std::ranges::find(added, id) == added.end()) added.push_back(id);
  }
  // The journal's thread may write the batch in more than one go. None of it goes out before all of it is
  // on the disk: a grant must not land while its day's save could still be lost.
  const auto batch = [&](auto each) {
    // Numbers only grow, so the entries from the first one on are those of this call.
    for (const std::string& id : added)
      for (Entry& entry : lanes_[id].entries)
        if (entry.number >= first) each(entry);
  };
  uint64_t batchKept = 0;
  batch([&](const Entry& entry) { batchKept = std::max(batchKept, entry.keptAs); });
  // The file holds the whole batch once it holds its record, which the next start looks for.
  if (together) {
    // The key alone matters when the file is read; the content is a placeholder.
    batchKept = journal_->Put(BatchKey(first), [] { return "{}"; });
    // Counts the entries still in the lanes. A write replaced by a later one of the same batch is
    // not among them, which is why it is not released below either.
    batch([&](const Entry&) { ++batches_[first]; });
  }
  // Every write of the batch now waits for the last change, so none is sent on the strength of its
  // own record.
  batch([&](Entry& entry) { entry.keptAs = batchKept; });
  // Only now do the writes that the batch replaces leave the file, so that a kill which cuts the batch short
  // leaves them in place.
  for (const Entry& entry : replaced) {
    if (journal_) journal_->Drop(WriteKey(entry.number));
    if (entry.batch != first) Release(entry.batch);
  }
  for (const std::string& id : added) {
    Lane& lane = lanes_[id];
    // A loop already running finds the new entries by itself. A pause it is waiting out is left to
    // run, unlike in Wake.
    if (session_ && IsTheSessions(lane) && !lane.sending) Send(id);
  }
  return outcomes;
}

Task<std::string> PendingWrites::Add(PendingWrite write) {
  return Add(std::vector{std::move(write)}).front();
}

// Ends when each lane named has been worked off, or with the failure of an attempt that will be
// retried, in which case the writes stay queued. A write refused for good does not fail it. An
// empty list means all lanes of the session.
Task<> PendingWrites::SendNow(std::vector<std::string> lanes) {
  if (!session_) throw InvalidOperationException("The pending writes cannot be sent before a sign-in.");
  if (lanes.empty())
    for (const auto& [id, lane] : lanes_)
      if (IsTheSessions(lane)) lanes.push_back(lane.name);
  std::vector<Task<>> landed;
  for (const std::string& name : lanes) {
    const auto found = lanes_.find(LaneOf(name));
    if (found == lanes_.end() || found->second.entries.empty()) continue;
    // The waiter is added before the lane is woken, so that it is there when the loop reports.
    landed.push_back(found->second.waiters.emplace_back().GetTask());
    Wake(found->first);
  }
  co_await WhenAll(std::move(landed));
}

void PendingWrites::KnowVersion(const std::string& collection, const std::string& key,
                                const std::string& version) {
  // To Nakama "*" means that the object must not exist yet, while an empty version would turn the
  // check off.
  KeepVersion({Player(), client_->Server(), collection, key}, version.empty() ? "*" : version);
}

std::string PendingWrites::VersionKey(const StoredObject& object) {
  return kVersionPrefix + Joined({object.player, object.server, object.collection, object.key});
}

std::string PendingWrites::VersionText(const StoredObject& object, const std::string& version) {
  return ToJsonText({{"player", object.player},
                     {"server", object.server},
                     {"collection", object.collection},
                     {"key", object.key},
                     {"version", version}});
}

void PendingWrites::KeepVersion(const StoredObject& object, const std::string& version) {
  std::string& known = versions_[object];
  // An unchanged version costs no journal entry.
  if (known == version) return;
  known = version;
  if (journal_) journal_->Put(VersionKey(object), [object, version] { return VersionText(object, version); });
}

// A lane that waits out a pause tries again at once.
void PendingWrites::Wake(const std::string& id) {
  if (!session_) return;
  Lane& lane = lanes_[id];
  if (lane.sending)
    lane.pause.Cancel();
  else
    Send(id);
}

// The loop of one lane; the sending flag keeps a second from starting beside it. The id is taken
// by value, because the coroutine can outlive the caller's string.
Task<> PendingWrites::Send(std::string id) {
  Lane& lane = lanes_[id];
  lane.sending = true;
  double pause = kFirstPauseSeconds;
  // Another player's session, as after a sign-in that changed the account, leaves the lane to wait for its
  // own.
  while (!lane.entries.empty() && IsTheSessions(lane)) {
    DateOnServer(lane.entries.front());
    // A copy: a newer write of another object may take the place of one behind it meanwhile.
    const PendingWrite write = lane.entries.front().write;
    const std::optional<double> serverNow = client_->ServerUnixSeconds();
    // Age is checked for calls alone, and just when both times are known; an undated call is sent.
    if (write.kind == PendingWrite::Kind::Rpc && write.madeAt != 0 && serverNow &&
        *serverNow - write.madeAt > kLongestKeptSeconds) {
      if (client_->Logger)
        client_->Logger->ErrorFormat(std::string(kKeptTooLong) + ", and is dropped: a call of {0}.",
                                     fmt::make_format_args(write.target));
      // Takes the front entry out, so the loop goes on with the next one.
      Settle(id, std::nullopt,
             std::make_exception_ptr(InvalidOperationException("The write was kept too long to be sent.")));
      continue;
    }
    std::exception_ptr failure;
    try {
      // Set before the first wait. From here on Add leaves the front entry in place, so the one
      // that Settle removes is the one that was copied above.
      lane.attempting = true;
      co_await UntilKept(lane.entries.front().keptAs);
      std::string reply = co_await Attempt(write);
      lane.attempting = false;
      Settle(id, std::move(reply), nullptr);
      pause = kFirstPauseSeconds;
      continue;
    } catch (...) {
      // Stored for use below, as a coroutine cannot co_await inside a catch block.
      failure = std::current_exception();
    }
    lane.attempting = false;
    if (IsRefusedForGood(failure)) {
      if (client_->Logger)
        client_->Logger->ErrorFormat(
            "A write to {0} was refused, and is dropped: {1}",
            fmt::make_format_args(lane.entries.front().write.target, Describe(failure)));
      Settle(id, std::nullopt, failure);
      continue;
    }
    // Those waiting in SendNow hear of the failure now, while the write stays at the front for the
    // next attempt.
    for (const auto& waiter : std::exchange(lane.waiters, {})) waiter.SetException(failure);
    lane.pause = Cancellation();
    try {
      co_await Delay(pause, lane.pause);
    } catch (const OperationCanceledException&) {
    }
    // Doubles up to the limit, whether the pause ran out or Wake cut it short; a write that lands
    // sets it back to the first.
    pause = std::min(2 * pause, kLongestPauseSeconds);
  }
  // Cleared before the waiters resume, so that one which adds a write or wakes the lane gets a new
  // loop.
  lane.sending = false;
  for (const auto& waiter : std::exchange(lane.waiters, {})) waiter.SetResult();
}

Task<std::string> PendingWrites::Attempt(const PendingWrite& write) {
  // A call answers with its payload; the other kinds have no reply to pass on and give an empty
  // text.
  switch (write.kind) {
    case PendingWrite::Kind::Rpc:
      // Every kept procedure carries its key.
      co_return (co_await client_->RpcAsync(session_(), write.target, write.body, SafeToRepeat::Yes)).Payload;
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
  // Versions are looked up under the write's own player and server, matching how Add and
  // KnowVersion name them.
  const StoredObject object{write.player, write.server, write.target, write.key};
  for (int clashes = 0;;) {
    const auto known = versions_.find(object);
    const std::string version = known == versions_.end() ? "" : known->second;
    try {
      const ApiStorageObjectAcks acks = co_await client_->WriteStorageObjectsAsync(
          session_(), {{write.target, write.key, write.body, 1, 1, version}});
      // The new version is needed by the next write of this object, which would otherwise clash
      // with this one.
      if (!acks.Acks.empty()) KeepVersion(object, acks.Acks.front().Version);
      co_return "";
    } catch (const ApiResponseException& refusal) {
      // The same codes can mean a malformed request, so they count as a clash only if a version
      // was sent. The limit then ends the loop: with a limit of 2, two clashes are retried and the
      // third is thrown.
      const bool clash = !version.empty() && refusal.StatusCode == HttpStatus::kBadRequest &&
                         refusal.GrpcStatusCode == GrpcStatus::kInvalidArgument;
      if (!clash || ++clashes > kMostClashes) throw;
    }
    const SessionRef session = session_();
    const ApiStorageObjects stored =
        co_await client_->ReadStorageObjectsAsync(session, {{write.target, write.key, session->UserId()}});
    if (stored.Objects.empty()) {
      // The object is gone, so the next round may create it but not overwrite one made meanwhile.
      KeepVersion(object, "*");
      continue;
    }
    KeepVersion(object, stored.Objects.front().Version);
    // Keeping the stored value counts as success, and Send settles the write as landed. Otherwise
    // the next round writes over it with the version just read.
    if (KeepsStored && KeepsStored(write, stored.Objects.front().Value)) co_return "";
  }
}

// Finishes the lane's front entry, with a reply if it landed and with the refusal if not; the lane
// must not be empty. The entry leaves the lane and the journal before anyone is told, so handlers
// that look at the pending writes no longer find it.
void PendingWrites::Settle(const std::string& id, std::optional<std::string> reply,
                           std::exception_ptr refusal) {
  Lane& lane = lanes_[id];
  const Entry entry = std::move(lane.entries.front());
  lane.entries.pop_front();
  if (journal_) journal_->Drop(WriteKey(entry.number));
  Release(entry.batch);
  if (reply) Landed.Raise(entry.write, *reply);
  auto outcome = outcomes_.extract(entry.number);
  // Writes read back from the file have no tasks, as those ended with the run that made them.
  if (outcome.empty()) return;
  for (const auto& waiting : outcome.mapped())
    if (reply)
      waiting.SetResult(*reply);
    else
      waiting.SetException(refusal);
}

}  // namespace Vorne::Nakama

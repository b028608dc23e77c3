#pragma once

// The player's writes that must land, whatever the network, the disk and the process do.
//
// Each write is kept in a journal in the profile as it is added, and forgotten only once the backend has
// acknowledged it, so a write survives a kill and goes out at the next start. The journal is written on a
// thread of its own; a write that cannot be kept there, on a full disk, is still held and sent. Writes of one
// lane are sent one after another, each again and again until it lands, after a pause that grows; lanes do
// not wait for each other. A refusal that sending again cannot cure (a 4xx) drops the write, with a line in
// the log. A newer write of a storage object takes the place of one still waiting, since only the newest
// need land.
//
// The writes added in one step are a batch, such as an order's grant and the save that shows it delivered:
// none of them goes out before the file holds them all, and a batch that a kill left in the file only in part
// is dropped at the next start, as none of it can have gone out.
//
// Each write and each known version belongs to one player on one server, and is sent only in that player's
// session there; the others wait in the profile meanwhile.
//
// Sending a write again must not apply it twice, and that is the caller's part: a procedure's payload names
// a key that the backend applies once; a storage write expects the version that the last acknowledged write
// of its object left. When another write got there first, `KeepsStored` decides which value stays.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/client.h"
#include "platform/core/journal.h"
#include "platform/core/waits.h"

namespace Vorne::Nakama {

struct PendingWrite {
  enum class Kind { Rpc, Storage, Score };

  Kind kind = Kind::Rpc;
  // The procedure's id, the storage collection, or the leaderboard.
  std::string target = {};
  // The storage object's key.
  std::string key = {};
  // JSON text: the procedure's payload, the value to store, or the score's metadata.
  std::string body = {};
  int64_t score = 0;
  // Writes of one lane land in the order they were added.
  std::string lane = {};
  // The user id and the server (`Client::Server`) that the write is for. Add fills in the session's.
  std::string player = {}, server = {};
  // When it was added, in Unix seconds on the server's clock, which decides when the server forgets its key.
  // Add fills it in; 0 while that clock is unknown.
  double madeAt = 0;
};

class PendingWrites : public std::enable_shared_from_this<PendingWrites> {
 public:
  // True when the stored value is to stay in place of `mine`.
  using StoredValueRule = std::function<bool(const PendingWrite& mine, const std::string& stored)>;

  // Backoff between attempts at one write, in seconds.
  static constexpr double kFirstPauseSeconds = 1, kLongestPauseSeconds = 30;
  // Consecutive version clashes after which a storage write counts as refused.
  static constexpr int kMostClashes = 3;
  // The backend remembers a procedure's key for 30 days by its own clock. A procedure's write kept longer
  // than this by that clock might be applied again, and is dropped instead; the day to spare covers the
  // second of the Date header and a write made before the server's clock was known.
  static constexpr double kLongestKeptSeconds = 29 * 24 * 60 * 60;
  // In the error line of each write so dropped. Its order then goes unpaid.
  static constexpr const char* kKeptTooLong = "A write was kept longer than the backend remembers its key";

  // Takes up what an earlier run left in the file at `path`; with none, the writes live in memory only.
  // Nothing is sent before Start.
  PendingWrites(std::shared_ptr<Client> client, std::string path);

  PendingWrites(const PendingWrites&) = delete;
  PendingWrites& operator=(const PendingWrites&) = delete;
  // Finishes writing the journal.
  ~PendingWrites();

  StoredValueRule KeepsStored;
  // Each write as it lands, those of an earlier run included, with its reply.
  Event<const PendingWrite&, const std::string&> Landed;
  // The first time in a run that the journal cannot be written. The writes are still sent, and the journal
  // is written again once it can be.
  Event<> CannotKeep;

  // From now on, sends as the player whom `session` answers, on the client's server. Writes that name no
  // player, as an earlier version of the journal kept them, become that player's.
  void Start(std::function<SessionRef()> session);
  // Keeps the writes, all in one step, and sends each after the earlier ones of its lane; a lane that waits
  // out its pause goes on waiting. A task ends with its write's reply (the payload of a procedure, empty
  // otherwise) once it lands, or once a newer write of its object does, and fails with the refusal that
  // dropped it.
  std::vector<Task<std::string>> Add(std::vector<PendingWrite> writes);
  Task<std::string> Add(PendingWrite write);
  // Sends the session's writes of those lanes (of every lane, when none is named) at once, and ends once
  // none is left. Fails with the first failure meanwhile, which leaves them pending.
  Task<> SendNow(std::vector<std::string> lanes = {});
  // What a read of a storage object of the session's player found, for the next write of it to expect.
  // Empty: there is none.
  void KnowVersion(const std::string& collection, const std::string& key, const std::string& version);

  // Those still to land in this session, oldest first; before the sign-in, every one kept.
  std::vector<PendingWrite> Pending() const;
  bool HasPending(const std::string& lane) const;

 private:
  struct Entry {
    PendingWrite write;
    uint64_t number;
    // The journal's change that holds it, and the rest of its batch; 0 when the file held it already.
    uint64_t keptAs = 0;
    // When it was added on the device's monotonic clock, for one added in this run before the server's
    // clock was known.
    std::optional<double> madeSeconds = std::nullopt;
    // The number of the first write of its batch, for one added together with others; 0 otherwise.
    uint64_t batch = 0;
  };
  // A storage object of one player on one server.
  struct StoredObject {
    std::string player, server, collection, key;
    auto operator<=>(const StoredObject&) const = default;
  };
  struct Lane {
    std::string player, server, name;
    std::deque<Entry> entries = {};
    bool sending = false;
    // The first write is on its way, and nothing may take its place.
    bool attempting = false;
    Cancellation pause = {};
    std::vector<TaskCompletionSource<>> waiters = {};
  };

  void Load();
  // Answers the writes that could be read, and takes up the versions; what could not be read is logged and
  // a copy of the file set aside, as is whatever stands in the file's place that cannot be read as one.
  std::vector<PendingWrite> ReadJournal();
  Entry& Enter(Entry entry);
  void Keep(Entry& entry);
  // A member of that batch has left the journal; the last one takes the batch's record with it.
  void Release(uint64_t batch);
  // Dates a write on the server's clock, once this run knows it.
  void DateOnServer(Entry& entry);
  // Ends once the file holds that change of the journal's, or cannot be written.
  Task<> UntilKept(uint64_t change);
  void KeepVersion(const StoredObject& object, const std::string& version);
  // The journal's record of a known version.
  static std::string VersionKey(const StoredObject& object);
  static std::string VersionText(const StoredObject& object, const std::string& version);
  // Names the session's own lane of that name, or one of nobody's before the sign-in.
  std::string LaneOf(const std::string& name) const;
  std::string Player() const;
  bool IsTheSessions(const Lane& lane) const;
  void Wake(const std::string& lane);
  Task<> Send(std::string lane);
  // Answers the reply; throws what the attempt met.
  Task<std::string> Attempt(const PendingWrite& write);
  Task<std::string> WriteObject(PendingWrite write);
  void Settle(const std::string& lane, std::optional<std::string> reply, std::exception_ptr refusal);
  void OnKeeping(bool kept);
  void OnKept(uint64_t change);

  std::shared_ptr<Client> client_;
  std::string path_;
  std::function<SessionRef()> session_;
  // By player, server and name.
  std::map<std::string, Lane> lanes_;
  std::map<StoredObject, std::string> versions_;
  std::map<uint64_t, std::vector<TaskCompletionSource<std::string>>> outcomes_;
  // By the number of a batch's first write: how many of its writes the journal still holds.
  std::map<uint64_t, int> batches_;
  uint64_t nextNumber_ = 1;
  std::unique_ptr<Journal> journal_;
  bool toldCannotKeep_ = false;
  bool cannotKeep_ = false;
  uint64_t kept_ = 0;
  std::vector<TaskCompletionSource<>> keptWaiters_;
};

}  // namespace Vorne::Nakama

#pragma once

// The player's writes that must land, whatever the network and the process do.
//
// Each write is kept in a file before it is sent, and forgotten only once the backend has acknowledged it, so
// a write survives a kill and goes out at the next start. Writes of one lane are sent one after another,
// each again and again until it lands, after a pause that grows; lanes do not wait for each other. A refusal
// that sending again cannot cure (a 4xx) drops the write, with a line in the log.
//
// Sending a write again must not apply it twice, and that is the caller's part: a procedure's payload names
// a key that the backend applies once; a storage write expects the version that the last acknowledged write
// of its object left. When another write got there first, `KeepsStored` decides which value stays.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/client.h"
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
};

class PendingWrites : public std::enable_shared_from_this<PendingWrites> {
 public:
  // True when the stored value is to stay in place of `mine`.
  using StoredValueRule = std::function<bool(const PendingWrite& mine, const std::string& stored)>;

  // Backoff between attempts at one write, in seconds.
  static constexpr double kFirstPauseSeconds = 1, kLongestPauseSeconds = 30;
  // Consecutive version clashes after which a storage write counts as refused.
  static constexpr int kMostClashes = 3;

  // Takes up what an earlier run left in the file at `path`; with none, the writes live in memory only.
  // Nothing is sent before Start.
  PendingWrites(std::shared_ptr<Client> client, std::string path);

  StoredValueRule KeepsStored;
  // Each write as it lands, those of an earlier run included, with its reply.
  Event<const PendingWrite&, const std::string&> Landed;

  // From now on, sends as the player whom `session` answers.
  void Start(std::function<SessionRef()> session);
  // Keeps the writes, all in one step, and sends each after the earlier ones of its lane. A task ends with
  // its write's reply (the payload of a procedure, empty otherwise) once it lands, and fails with the refusal
  // that dropped it.
  std::vector<Task<std::string>> Add(std::vector<PendingWrite> writes);
  Task<std::string> Add(PendingWrite write);
  // Sends those lanes' writes (every lane's, when none is named) at once, and ends once none is left. Fails
  // with the first failure meanwhile, which leaves them pending.
  Task<> SendNow(std::vector<std::string> lanes = {});
  // What a read of a storage object found, for the next write of it to expect. Empty: there is none.
  void KnowVersion(const std::string& collection, const std::string& key, const std::string& version);

  // Those still to land, oldest first.
  std::vector<PendingWrite> Pending() const;
  bool HasPending(const std::string& lane) const;

 private:
  struct Entry {
    PendingWrite write;
    uint64_t number;
  };
  struct Lane {
    std::deque<Entry> entries;
    bool sending = false;
    Cancellation pause = {};
    std::vector<TaskCompletionSource<>> waiters = {};
  };

  void Load();
  void Keep() const;
  void Wake(const std::string& lane);
  Task<> Send(std::string lane);
  // Answers the reply; throws what the attempt met.
  Task<std::string> Attempt(const PendingWrite& write);
  Task<std::string> WriteObject(PendingWrite write);
  void Settle(const std::string& lane, std::optional<std::string> reply, std::exception_ptr refusal);

  std::shared_ptr<Client> client_;
  std::string path_;
  std::function<SessionRef()> session_;
  std::map<std::string, Lane> lanes_;
  // By "collection/key".
  std::map<std::string, std::string> versions_;
  std::map<uint64_t, TaskCompletionSource<std::string>> outcomes_;
  uint64_t nextNumber_ = 1;
};

}  // namespace Vorne::Nakama

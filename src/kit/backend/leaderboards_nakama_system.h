#pragma once

#include "kit/backend/backend_system.h"

namespace Vorne::Roz {

namespace ApiLeaderboardRecordExtensions {
// Throws FormatException when the score is no decimal integer.
int64_t GetScoreNumeric(const Nakama::ApiLeaderboardRecord& record);
}  // namespace ApiLeaderboardRecordExtensions

// Reads and writes leaderboards, and keeps the records fetched so far of each board it was made with.
class LeaderboardsNakamaSystem final : public BackendSystem {
 public:
  using Record = Nakama::ApiLeaderboardRecord;
  using RecordList = Nakama::ApiLeaderboardRecordList;

  LeaderboardsNakamaSystem(std::shared_ptr<NakamaSystem> nakamaSystem, const std::vector<std::string>& ids);

  std::string Name() const override { return "LeaderboardsNakamaSystem"; }

  // Adds one page to the board's cache.
  Task<RecordList> RefreshAsync(std::string id, std::string cursor = {});
  // Highest score first, one per owner. Throws KeyNotFoundException for an unknown board.
  const std::vector<Record>& GetRecords(const std::string& id) const;
  // The player's own. Throws KeyNotFoundException when no refresh has brought one.
  const Record& GetRecord(const std::string& id) const;

  // These leave the cache alone. The records asked for are the reply's OwnerRecords; the first adds the
  // player.
  Task<RecordList> GetRecordsAsync(std::string id, const Nakama::ApiFriendList& friends);
  Task<RecordList> GetRecordsAsync(std::string id, std::vector<std::string> ownerIds);
  // A score goes to the backend only as a write that is kept until it lands (`PendingWrite::Kind::Score`).

 private:
  std::map<std::string, std::vector<Record>> boards_;
  std::map<std::string, Record> ownRecords_;
};

}  // namespace Vorne::Roz

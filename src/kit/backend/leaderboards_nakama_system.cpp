/*
 * Fetches leaderboard pages and merges them into a cache per board. RefreshAsync is what fills the
 * cache: Insert keeps each board sorted, and the player's own record goes to a separate map.
 * GetRecords and GetRecord then read those maps without a request, while the GetRecordsAsync pair
 * hands the client's reply straight to the caller.
 */
#include "kit/backend/leaderboards_nakama_system.h"

#include <algorithm>

#include "kit/backend/economy_records.h"

namespace Vorne::Roz {

int64_t ApiLeaderboardRecordExtensions::GetScoreNumeric(const Nakama::ApiLeaderboardRecord& record) {
  return ParseDecimal(record.Score);
}

namespace {

using ApiLeaderboardRecordExtensions::GetScoreNumeric;
using Record = LeaderboardsNakamaSystem::Record;

// Unlike operator[], this never adds an entry for an unknown id. The result refers into the map
// itself, and is const when the map is.
template <class Map>
auto& At(Map& map, const std::string& id) {
  const auto entry = map.find(id);
  if (entry == map.end()) throw KeyNotFoundException(id);
  return entry->second;
}

// In place of its owner's earlier record, and behind the others of its score.
void Insert(std::vector<Record>& board, const Record& record) {
  // Parsed first, so a malformed score throws before the owner's earlier record is erased.
  const int64_t score = GetScoreNumeric(record);
  std::erase_if(board, [&](const Record& other) { return other.OwnerId == record.OwnerId; });
  // The search needs the board sorted from high to low. With scores 90, 70, 70, 50, a new 70 goes
  // in at index 3, just before the 50.
  const auto place = std::partition_point(
      board.begin(), board.end(), [&](const Record& other) { return GetScoreNumeric(other) >= score; });
  board.insert(place, record);
}

}  // namespace

LeaderboardsNakamaSystem::LeaderboardsNakamaSystem(std::shared_ptr<NakamaSystem> nakamaSystem,
                                                   const std::vector<std::string>& ids)
    : BackendSystem(std::move(nakamaSystem)) {
  // Each board starts as an empty list, so GetRecords works before any refresh. A repeated id has
  // no effect.
  for (const std::string& id : ids) boards_.try_emplace(id);
}

Task<LeaderboardsNakamaSystem::RecordList> LeaderboardsNakamaSystem::RefreshAsync(std::string id,
                                                                                  std::string cursor) {
  RecordList page = co_await nakama_->Client().ListLeaderboardRecordsAsync(
      nakama_->Session(), id, {nakama_->UserId()}, kPageSize, cursor);
  for (const Record& record : page.Records) Insert(At(boards_, id), record);
  // The player's id is the only owner asked for, so the first owner record is the player's. A
  // reply without one keeps the record from before.
  if (!page.OwnerRecords.empty()) ownRecords_[id] = page.OwnerRecords.front();
  co_return page;
}

const std::vector<Record>& LeaderboardsNakamaSystem::GetRecords(const std::string& id) const {
  return At(boards_, id);
}

const Record& LeaderboardsNakamaSystem::GetRecord(const std::string& id) const { return At(ownRecords_, id); }

Task<LeaderboardsNakamaSystem::RecordList> LeaderboardsNakamaSystem::GetRecordsAsync(
    std::string id, const Nakama::ApiFriendList& friends) {
  std::vector<std::string> ownerIds;
  for (const auto& entry : friends.Friends) ownerIds.push_back(entry.User.Id);
  // Keeps the list from being empty when there are no friends.
  ownerIds.push_back(nakama_->UserId());
  return GetRecordsAsync(std::move(id), std::move(ownerIds));
}

Task<LeaderboardsNakamaSystem::RecordList> LeaderboardsNakamaSystem::GetRecordsAsync(
    std::string id, std::vector<std::string> ownerIds) {
  return nakama_->Client().ListLeaderboardRecordsAsync(nakama_->Session(), id, std::move(ownerIds),
                                                       kPageSize);
}

}  // namespace Vorne::Roz

/*
 * Matches the rows of a container to a list of records. Show first gives back the rows whose owner
 * has left the list, then walks the records in order, reusing the row of a known owner or taking a
 * new one. TryInit turns an exception from a row into a log line and a false answer, so it never
 * reaches the caller.
 */
#include "social/leaderboards/leaderboard_list.h"

#include "social/lists/list_notice.h"
#include "social/social_services.h"

namespace Vorne::Client {

using Record = LeaderboardListItem::Record;

void LeaderboardList::Show(const Records& records) {
  rows_.KeepOnly(records, &Record::OwnerId);
  for (int position = 0; position < int(records.size()); ++position) {
    const Record& record = records[position];
    LeaderboardListItem* known = rows_.Find(record.OwnerId);
    LeaderboardListItem& row = known ? *known : rows_.Take(record.OwnerId, *container_, rowType_);
    if (!TryInit(row, record, position) && !known) return rows_.Return(record.OwnerId);
    // A new row comes in at the end and a reused one at its old place. Going upwards from 0 leaves
    // the places already set as they are.
    row.Object().SetSiblingIndex(position);
  }
}

void LeaderboardList::SetFailed(bool failed) const {
  ListNotice::Of(*container_).state = failed ? ListNotice::State::Failed : ListNotice::State::Loaded;
}

bool LeaderboardList::TryInit(LeaderboardListItem& row, const Record& record, int position) const {
  try {
    // By position, the record at 0 shows rank 1; otherwise the row reads the rank from the record.
    row.Init(record, ranks_ == Ranks::ByPosition ? position + 1 : LeaderboardListItem::kRecordedRank);
    return true;
  } catch (const std::exception& error) {
    const std::string described = fmt::format("OwnerId: {0}, Username: {1}, Rank: {2}, Score: {3}",
                                              record.OwnerId, record.Username, record.Rank, record.Score);
    Social::Logger().ErrorFormat("something went wrong building this leaderboard {2} item {0} \n{1}",
                                 Roz::LogChannel::Leaderboard, described, Describe(error),
                                 rowType_ == PoolType::LeaderboardUserListItem ? "user" : "team");
    return false;
  }
}

}  // namespace Vorne::Client

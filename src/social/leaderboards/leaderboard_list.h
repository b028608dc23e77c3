#pragma once

#include "social/leaderboards/leaderboard_list_items.h"
#include "social/lists/keyed_rows.h"

namespace Vorne::Client {

// The rows of one leaderboard list, by the id of their record's owner.
class LeaderboardList {
 public:
  using Records = std::vector<LeaderboardListItem::Record>;
  enum class Ranks { AsRecorded, ByPosition };

  LeaderboardList() = default;
  LeaderboardList(RectTransform& container, PoolType rowType, Ranks ranks = Ranks::AsRecorded)
      : container_(container), rowType_(rowType), ranks_(ranks) {}

  // Shows exactly these records, in their order. Rows that stay are filled again in place.
  void Show(const Records& records);
  // Tells the notice of an empty list how the last fetch went.
  void SetFailed(bool failed) const;

 private:
  // Logs, and answers false, when the row cannot show its record.
  bool TryInit(LeaderboardListItem& row, const LeaderboardListItem::Record& record, int position) const;

  Handle<RectTransform> container_;
  PoolType rowType_ = PoolType::LeaderboardUserListItem;
  Ranks ranks_ = Ranks::AsRecorded;
  KeyedRows<LeaderboardListItem> rows_;
};

}  // namespace Vorne::Client

#pragma once

#include "platform/core/task.h"

namespace Vorne::Client {

// The player's day number, which is their score on the global player leaderboard.
class GamePlayData {
 public:
  // 1 for a player without a record. When the board cannot be read, the number last read in this run;
  // without one, the error passes on.
  Task<int> GetCurrentDayNumber();
  // Returns at once. The score is kept until it lands, and the board keeps the best, so sending it again
  // cannot count it twice. When it cannot be sent now, a popup says so. The task never fails.
  Task<> SetDay(int nextDay, int likes);
};

}  // namespace Vorne::Client

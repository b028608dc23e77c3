#pragma once

#include "platform/core/task.h"

namespace Vorne::Client {

// The player's day number, which is their score on the global player leaderboard.
class GamePlayData {
 public:
  // 1 for a player without a record. When the board cannot be read, the number last read in this run;
  // without one, the error passes on.
  Task<int> GetCurrentDayNumber();
  // Returns at once. The task never fails: a score that cannot be written gets a popup.
  Task<> SetDay(int nextDay, int likes);
  // As SetDay, but a score that does not reach the board fails the task, and nothing is shown. The board
  // keeps the best score, so writing one again cannot count it twice.
  Task<> WriteDay(int nextDay, int likes);
};

}  // namespace Vorne::Client

#pragma once

#include <map>
#include <set>

#include "patience.h"
#include "saboteur.h"
#include "support/game_harness.h"
#include "support/player.h"

namespace Vorne::Testing {

// Watches the game being played, and reports on stderr whatever must never happen. Unlike the player it may
// look behind the screen: at the day's record, the backend and the profile.
class Referee {
 public:
  // What the backend holds for the player.
  struct Books {
    int day = 1;
    std::map<std::string, int64_t> wallet, boxes;
    int64_t boxSize = 0;
  };

  Referee(GameHarness& game, const Player::Tally& tally, Saboteur& saboteur)
      : game_(game), tally_(tally), saboteur_(saboteur) {}

  // After every move.
  void Watch();
  // Once the writes on their way have landed, the backend's amounts must follow the tally. The player must be
  // at the board.
  void OpenBooks();
  // Once a completed day's writes have had their time.
  void Audit();
  // Once the game has ended: its last errors, and secrets in its log and its files.
  void CheckLeftovers();
  void Report(const std::string& violation);

  // Throws once the tally has stood still for longer than Patience allows.
  void DemandProgress();
  // Just before the game dies without warning.
  void NoteCrash();

  Books ReadBooks();
  int Violations() const { return violations_; }
  // The days seen completed in this launch, by anyone.
  int DaysCompleted() const { return int(completedDays_.size()); }

 private:
  void CheckErrors();
  // Throws, naming `what`, if the condition does not come true within Patience.
  void WaitPatiently(const std::function<bool()>& condition, const std::string& what);
  void AwaitTheWrites();
  void CheckBoard(const DaySight& sight);
  void CheckDayOpening(const DaySight& sight);
  void CheckBoxes(const DaySight& sight);
  void Expect(const std::string& what, int64_t actual, int64_t least, int64_t most);
  int64_t UnfinishedPurchaseCoins();

  GameHarness& game_;
  const Player::Tally& tally_;
  Saboteur& saboteur_;
  int violations_ = 0;
  // Of the game's log lines.
  size_t linesSeen_ = 0;

  Books opening_;
  // Purchases whose receipts had not reached the backend when the books opened. The sandbox store hands
  // them over again at a later start, and each may then be credited once.
  int64_t unfinishedCoins_ = 0;
  Player::Tally openingTally_, lastTally_;
  // Since the last move that counted, from the first demand on.
  std::optional<Patience> progress_;
  // Spawns that died with the game, unreported, since the books opened.
  int64_t lostSpawns_ = 0;
  int highestDay_ = 0;
  std::set<int> completedDays_;
  // Tell a new day's scene, and a new order, from the last.
  Handle<SceneObject> scene_, order_;
};

}  // namespace Vorne::Testing

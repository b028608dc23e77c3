#pragma once

#include "platform/core/random.h"
#include "support/day_sight.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

// Plays the game from whatever is on the screen, by touches alone: it does the tutorial, spawns, merges,
// sells when the board is full, refills, delivers, closes what is in the way and starts the next day.
class Player {
 public:
  // What the player has done, and what the screen said it would earn or cost.
  struct Tally {
    int days = 0, orders = 0, spawns = 0, merges = 0, sales = 0, refills = 0;
    // Spent on the refills above.
    int coinsEarned = 0, coinsSpent = 0, ticketsSpent = 0, likes = 0;
    // Refills that the game said had failed, or that had not finished when the player moved on: the backend
    // may have filled the box all the same, for a ticket. Of these, `buysInDoubt` first bought that ticket
    // for `coinsInDoubt` in all, which may have been paid whether or not the box was filled, and
    // `videosInDoubt` earned it by a video.
    int refillsInDoubt = 0, buysInDoubt = 0, coinsInDoubt = 0, videosInDoubt = 0;

    bool operator==(const Tally&) const = default;
  };

  explicit Player(EngineHarness& game, uint64_t seed = 1) : game_(game), random_(seed) {}

  // Makes one move, or waits a moment if there is none.
  void Act();
  // Acts until the condition holds. Throws, naming `what`, if it does not within that much game time.
  void PlayUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 1200);

  // Each gets there from anywhere, the splash screen and the menu included.
  void StartDay();
  void FinishTutorial();
  // Stops short of the send button.
  void MakeOrderReady();
  void DeliverOrder();
  // Leaves the day-completed popup on the screen.
  void CompleteDay();

  // Single moves within a day. Merge answers whether the two became one.
  bool Merge(const DaySight::BoardItem& item, const DaySight::BoardItem& partner);
  void TapBox(int index);
  void Sell(const DaySight::BoardItem& item);
  void Send();

  // The day can be played right now: nothing covers it, and no screen is changing.
  bool IsAtTheBoard() const;
  // Just before the game ends: the likes of a completed day are counted though the popup goes unanswered.
  void SeeTheGameEnd();

  Tally tally;

 private:
  // These answer whether they found something to do.
  bool ClearTheWay();
  void CountLikes();
  bool Refill();
  bool TryTap(const std::string& path);
  // Only if it is at rest and within reach.
  bool TryTap(SceneObject& object);
  bool TryTapAny(const std::string& name);

  void PlayTutorial(const DaySight& sight);
  void PlayOrder(const DaySight& sight);

  EngineHarness& game_;
  RandomStream random_;
  Handle<SceneObject> countedLikes_;
};

}  // namespace Vorne::Testing

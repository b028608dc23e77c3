#pragma once

#include "support/game_harness.h"

namespace Vorne::Testing {

// How long the game has gone without progress, counted only while it could have made some: game time while
// it needed nothing of the backend, and real time while it waited for a reply or a write to land, since the
// clock may race through the pauses between tries. While the backend is away nothing counts, short of an
// outage too long to wait through.
class Patience {
 public:
  static constexpr double kGameSeconds = 120;
  static constexpr std::chrono::seconds kAwaitingBackend{150}, kOutage{600};

  // From now on.
  explicit Patience(const GameHarness& game) : game_(game), start_(game.Spent()) {}

  bool RunsOut() const {
    const GameHarness::TimeSpent& now = game_.Spent();
    return now.freeGameSeconds - start_.freeGameSeconds >= kGameSeconds ||
           now.awaitingBackend - start_.awaitingBackend >= kAwaitingBackend ||
           now.backendAway - start_.backendAway >= kOutage;
  }

 private:
  const GameHarness& game_;
  const GameHarness::TimeSpent start_;
};

}  // namespace Vorne::Testing

#pragma once

#include "referee.h"

namespace Vorne::Testing {

// One run of autoplay: it launches the game, plays the days asked for and has the referee judge them.
class Session {
 public:
  struct Options {
    std::string profile = {}, backend = {};
    // Counted from the launch, the tutorial's day included.
    int days = 1, seed = 1, monkeyMoves = 0;
    double faults = 0;
  };

  // What the run ends with, also printed as its last line.
  struct Result {
    Referee::Books books = {};
    Player::Tally tally = {};
    // Completed before the player took over.
    int monkeyDays = 0;
    int violations = 0;
  };

  explicit Session(const Options& options);

  // Answers the exit code.
  int Run();

  GameHarness& Game() { return game_; }
  const Result& Outcome() const { return result_; }

 private:
  void LetTheMonkeyLoose();
  void PlayDays();
  void PlayUntil(const std::function<bool()>& condition);
  void EndGame(bool crash);
  void PrintResult() const;

  const Options options_;
  RandomStream seeds_;
  GameHarness game_;
  Player player_;
  Saboteur saboteur_;
  Referee referee_;
  Result result_;
};

}  // namespace Vorne::Testing

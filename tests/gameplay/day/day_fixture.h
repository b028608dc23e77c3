#pragma once

#include <gtest/gtest.h>

#include "gameplay/day/day.h"
#include "support/game_harness.h"
#include "support/player.h"

namespace Vorne::Testing {

// The real game, with ways to put a prepared day on the backend and to see what the backend then holds.
class DayFixture : public ::testing::Test {
 protected:
  using Ids = std::vector<std::string>;
  static constexpr int kPrize = 10;

  void TearDown() override { EXPECT_EQ(game.log.TakeUnhandled(), Ids()); }

  // Each order pays kPrize.
  static Client::DayRef MakeDay(int number, const std::vector<Ids>& orders, Ids board);
  void Store(const std::string& json);
  // Stores the day, and plays it from the menu until the board is at rest.
  void Resume(const Client::DayRef& day);

  // Null when there is none.
  Client::DayRef StoredDay();
  int64_t StoredWallet(const std::string& currency);
  int64_t StoredBoxA();
  // The player's score on the board "user"; 0 without one.
  int64_t StoredScore();
  // Of the analytics service.
  std::vector<Sdk::Journal::Entry> Events(const std::string& name) const;

  static DaySight Sight() { return DaySight::Look().value(); }
  void Spawn(int count);

  GameHarness game;
  Player player{game};

 private:
  std::shared_ptr<Roz::EconomyNakamaSystem> ReadEconomy();
};

}  // namespace Vorne::Testing

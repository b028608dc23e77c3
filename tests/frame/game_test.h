#pragma once

#include <gmock/gmock.h>

#include "frame/ui/ui_system.h"
#include "support/game_harness.h"

namespace Vorne::Client {

// A game that is not yet launched. An error that nobody handled fails the test.
struct GameTest : testing::Test {
  void TearDown() override { EXPECT_THAT(game.log.TakeUnhandled(), testing::IsEmpty()); }

  UISystem& Ui() const { return *game.Coordinator().UISystem; }

  Testing::GameHarness game;
};

// The same, on the home page.
struct MenuTest : GameTest {
  void SetUp() override { game.LaunchToMenu(); }
};

}  // namespace Vorne::Client

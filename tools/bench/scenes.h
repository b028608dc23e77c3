#pragma once

#include <span>

#include "support/game_harness.h"

namespace Vorne::Testing {

struct BenchScene {
  // Called before every measured frame, to keep the scene busy.
  using Stir = std::function<void(int frame)>;

  const char* name;
  // Takes a game that has not been launched to the scene.
  Stir (*enter)(GameHarness& game);
};

std::span<const BenchScene> BenchScenes();

}  // namespace Vorne::Testing

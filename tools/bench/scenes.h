#pragma once

#include <span>

#include "platform/core/json.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

struct BenchScene {
  // Called before every measured frame, to keep the scene busy.
  using Stir = std::function<void(int frame)>;

  const char* name;
  // Takes a game that has not been launched to the scene. What it tells of the scene goes in `figures`.
  Stir (*enter)(GameHarness& game, Json& figures);
};

std::span<const BenchScene> BenchScenes();

}  // namespace Vorne::Testing

#pragma once

#include "gameplay/day/day.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

// From the menu: stores that day as the player's unfinished one, resumes it and lets its items settle.
// Answers the game's own record of it.
Client::Day& ResumeDay(GameHarness& game, const Client::Day& day);

}  // namespace Vorne::Testing

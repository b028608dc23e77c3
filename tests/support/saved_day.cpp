/*
 * Puts a chosen day into play by way of the backend's storage, not by setting the game's state
 * directly.
 */
#include "support/saved_day.h"

#include "frame/startup/constants.h"
#include "gameplay/day/day_json.h"
#include "gameplay/day/game_manager.h"
#include "platform/backend/client.h"

namespace Vorne::Testing {

using namespace Client;

Day& ResumeDay(GameHarness& game, const Day& day) {
  const Nakama::SessionRef session = game.SignInPlayer();
  // Must be stored before PlayDay, or there would be nothing to resume.
  game.Await(game.Api().WriteStorageObjectsAsync(
      session, {{"saves", Constants::STORATE_DAY_PROGRESS_KEY, DayToJson(day)}}));
  game.PlayDay();
  game.Wait(2);
  return *GameManager::currentDayData();
}

}  // namespace Vorne::Testing

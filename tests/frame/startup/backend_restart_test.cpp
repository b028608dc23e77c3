#include <gtest/gtest.h>

#include "frame/startup/constants.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/view_types.h"
#include "gameplay/day/day_json.h"
#include "platform/backend/client.h"
#include "platform/core/json.h"
#include "support/game_harness.h"
#include "support/player.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

using namespace Client;

// As a Nakama server is run: its tokens last a minute, and a restart forgets every session.
class BackendRestart : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(game.log.TakeUnhandled(), std::vector<std::string>{}); }

  // What the backend holds, as a fresh sign-in reads it.
  int64_t StoredBalance(const std::string& currency) {
    const auto account = game.Await(game.Api().GetAccountAsync(game.SignInPlayer()));
    return ParseJson(account.Wallet).value(currency, int64_t(-1));
  }

  const TempDirectory profile;
  GameHarness game{{.profileDirectory = profile.Path(), .tokenSeconds = 60}};
  Player player{game};
};

TEST_F(BackendRestart, TheDayAndTheTeamsPollGoOnWithTokensOfAMinute) {
  game.LaunchToMenu(3);
  player.StartDay();
  player.PlayUntil([&] { return player.tally.orders >= 2; }, "two orders");

  game.transport->RestartBackend();
  const int64_t coinsAtRestart = game.Wallet(Constants::WALLET_COINS);
  player.CompleteDay();
  game.Tap("DayCompletedPopup/Continue");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.Wait(2);

  // The grants, the score and the save made after the restart all arrived.
  EXPECT_GT(game.Wallet(Constants::WALLET_COINS), coinsAtRestart);
  for (const char* currency : {Constants::WALLET_COINS, Constants::WALLET_LIKES, Constants::WALLET_STARS})
    EXPECT_EQ(StoredBalance(currency), game.Wallet(currency)) << currency;
  const auto session = game.SignInPlayer();
  const auto board = game.Await(game.Api().ListLeaderboardRecordsAsync(
      session, Constants::USER_LEADERBOARD_GLOBAL_ID, {session->UserId()}, 1));
  EXPECT_EQ(board.OwnerRecords.at(0).Score, "4");
  const auto save =
      game.Await(game.Api().ReadStorageObjectsAsync(session, {{"saves", "dayProgress", session->UserId()}}));
  const DayRef saved = DayFromJson(save.Objects.at(0).Value);
  EXPECT_EQ(saved->dayNumber, 3);
  EXPECT_TRUE(saved->isCompleted);

  int teamsRefreshed = 0;
  const auto counting = CustomEvents::Get().OnTeamsRefresh.Subscribe([&] { ++teamsRefreshed; });
  game.OpenPage(PanelType::TeamsPanel);
  game.transport->RestartBackend();
  teamsRefreshed = 0;
  game.Wait(20);
  EXPECT_GE(teamsRefreshed, 3);

  // A poll every five seconds, and about one refresh a minute.
  constexpr double kMinutes = 5;
  game.transport->ClearRequests();
  game.Wait(kMinutes * 60);
  const size_t refreshes = game.transport->Requests("/session/refresh").size();
  EXPECT_GT(refreshes, 0u);
  EXPECT_LE(double(refreshes), 1.3 * kMinutes);
}

}  // namespace

}  // namespace Vorne::Testing

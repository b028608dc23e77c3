#include <gtest/gtest.h>

#include "frame/menu/main_menu_screen.h"
#include "frame/startup/constants.h"
#include "frame/ui/custom_events.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "platform/backend/client.h"
#include "platform/device/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "support/game_harness.h"
#include "support/player.h"

namespace Vorne::Testing {

namespace {

using namespace Client;

constexpr char kPurchase[] = "PurchaseStoreItemAsync";

class Refill : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(game.log.TakeUnhandled(), std::vector<std::string>{}); }

  // Starts a day with that wallet and one item left in the first box, takes it, and taps the empty box.
  void OpenWith(int tickets, int coins) {
    game.LaunchToMenu();
    game.Grant({{"tickets", tickets - game.Wallet("tickets")}, {"coins", coins - game.Wallet("coins")}});
    game.Consume({{"spawner_A", 59}});
    game.PlayDay();
    game.Wait(1);
    player.TapBox(0);
    Reopen();
  }
  void Reopen() {
    game.Wait(1);
    player.TapBox(0);
    game.WaitFor("RefillPopup");
    game.Wait(1);
  }

  // A refill that costs a ticket: one held, or one bought with coins. The wallet to start with, and the one
  // that the backend holds once the refill has landed.
  struct Way {
    const char* button;
    int tickets, coins, ticketsAfter, coinsAfter;
  };
  static constexpr Way kUse{"RefillPopup/UseTicket", 2, 0, 1, 0},
      kBuy{"RefillPopup/BuyTicket", 0, 100, 0, 50};

  // In a new run, opens the popup with that way's wallet and takes it while the purchase meets the fault that
  // many times, until the popup tells the refill as on its way.
  void TakeUnanswered(const Way& way, InProcessTransport::Fault fault, int times = 1) {
    game.StartEngine();
    OpenWith(way.tickets, way.coins);
    game.transport->Inject(kPurchase, fault, times);
    game.Tap(way.button);
    game.WaitUntil([&] { return game.Shows("Your refill is on its way!"); }, "the refill on its way");
  }

  // The buttons that can be pressed.
  std::string Choices() {
    std::string choices;
    for (const std::string name : {"UseTicket", "BuyTicket", "WatchAd", "AskHelp", "Close"})
      if (game.CanTap(game.WaitFor("RefillPopup/" + name))) choices += (choices.empty() ? "" : " ") + name;
    return choices;
  }

  // The day goes on with that many items in the first box, and the backend holds that wallet.
  void ExpectDayToGoOn(int boxCount, int tickets, int coins) {
    game.WaitUntil([&] { return player.IsAtTheBoard() && !game.Find("RefillPopup"); }, "the board");
    // The box's badge counts up.
    game.Wait(4);
    EXPECT_FALSE(game.Find("CurrencyOverlay") || game.Find("LoadingOverlay"));
    EXPECT_EQ(DaySight::Look()->boxes[0].count, boxCount);
    game.Await(game.Coordinator().economyNakamaSystem->RefreshWalletAsync());
    EXPECT_EQ(game.Wallet("tickets"), tickets);
    EXPECT_EQ(game.Wallet("coins"), coins);
    if (boxCount == 0) return;
    player.TapBox(0);
    game.Wait(1);
    EXPECT_EQ(DaySight::Look()->boxes[0].count, boxCount - 1);
  }

  GameHarness game;
  Player player{game};
};

TEST_F(Refill, ADoubleTapSpendsOneTicket) {
  OpenWith(3, 49);
  EXPECT_TRUE(game.Shows("3 Tickets in inventory!") && game.Shows("BUY ( 50 )") &&
              game.Find("CurrencyOverlay"));
  EXPECT_EQ(Choices(), "UseTicket WatchAd AskHelp Close");

  const Vec2 use = game.WaitFor("RefillPopup/UseTicket").Rectangle().ScreenRect().Center();
  for (int tap = 0; tap < 2; ++tap) {
    Input::Get().Press(0, use);
    Input::Get().Release(0, use);
  }
  ExpectDayToGoOn(60, 2, 49);
}

// Held past its deadline, the refill is told as on its way, never as failed, and is sent again under its
// key until it lands: the backend charges it once.
TEST_F(Refill, APurchaseHeldPastItsDeadlineIsOnItsWayAndSpendsOneTicket) {
  for (const Way& way : {kUse, kBuy}) {
    SCOPED_TRACE(way.button);
    TakeUnanswered(way, {.delaySeconds = 15});
    EXPECT_FALSE(game.Find("ErrorPopup") || game.Find("LoadingOverlay"));
    EXPECT_EQ(Choices(), "Close");
    ExpectDayToGoOn(60, way.ticketsAfter, way.coinsAfter);
    // The first has landed by now.
    game.Wait(15);
    game.Await(game.Coordinator().economyNakamaSystem->RefreshAsync(Constants::GetStoreType()));
    EXPECT_EQ(game.Wallet("tickets"), way.ticketsAfter);
    EXPECT_EQ(game.Wallet("coins"), way.coinsAfter);
  }
}

TEST_F(Refill, ABoughtTicketIsUsedAtOnce) {
  game.sandbox->ads.cappedPlacements = {"pv_free_refill"};
  OpenWith(0, 50);
  EXPECT_EQ(Choices(), "BuyTicket AskHelp Close");
  game.Tap("RefillPopup/BuyTicket");
  ExpectDayToGoOn(60, 0, 0);
}

TEST_F(Refill, AVideoPaysOnlyWhenWatchedToItsEnd) {
  OpenWith(0, 0);
  game.Tap("RefillPopup/WatchAd");
  game.Wait(2);
  game.Tap("VideoSheet/Close");
  game.Wait(10);
  EXPECT_EQ(Choices(), "Close");
  game.Tap("RefillPopup/Close");
  ExpectDayToGoOn(0, 0, 0);

  Reopen();
  game.Tap("RefillPopup/WatchAd");
  ExpectDayToGoOn(60, 0, 0);
  const auto reports = game.sandbox->journal.Read(Sdk::LocalAnalyticsService::kName, "adStarted");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].values.at("placement"), "pv_free_refill");
}

TEST_F(Refill, AVideoThatTheBackendNeverHearsOfIsGivenUp) {
  OpenWith(1, 0);
  game.transport->Inject("video-watched", {.refuse = true}, 99);
  game.Tap("RefillPopup/WatchAd");
  game.WaitFor("LoadingOverlay");
  game.Tap("RefillPopup/Close");
  EXPECT_EQ(game.transport->Requests("PlacementStatusAsync").size(), 4u);
  EXPECT_TRUE(game.log.Contains("Couldn't get reward, "));
  ExpectDayToGoOn(0, 1, 0);
}

TEST_F(Refill, ARewardThatFindsThePopupGoneStaysInTheWallet) {
  OpenWith(0, 0);
  game.Tap("RefillPopup/WatchAd");
  game.WaitFor("LoadingOverlay");
  // No finger gets past the overlay, but one can in the frame before it comes.
  game.WaitFor("RefillPopup/Close").Get<Button>()->onClick.Raise();
  ExpectDayToGoOn(0, 1, 0);
}

TEST_F(Refill, ARefillOutlivesThePopup) {
  OpenWith(0, 60);
  game.transport->latencySeconds = 2;
  game.Tap("RefillPopup/BuyTicket");
  game.WaitFor("RefillPopup/Close").Get<Button>()->onClick.Raise();
  game.Wait(1);
  EXPECT_FALSE(game.Find("RefillPopup"));
  game.Wait(4);
  ExpectDayToGoOn(60, 0, 10);
}

// Only a refusal is a failure. A refill that did not reach the backend, or whose reply was lost, is sent
// again until it lands, once.
TEST_F(Refill, OnlyARefusedPurchaseIsShownAsFailedAndCanBeTriedAgain) {
  OpenWith(1, 50);
  for (const char* way : {"RefillPopup/UseTicket", "RefillPopup/BuyTicket"}) {
    game.transport->Inject(kPurchase, {.answer = Nakama::HttpResponse{400, R"({"code":3})"}});
    game.Tap(way);
    game.Tap("ErrorPopup/Close");
    game.Wait(1);
    EXPECT_EQ(Choices(), "UseTicket BuyTicket WatchAd AskHelp Close");
  }
  game.Tap("RefillPopup/UseTicket");
  ExpectDayToGoOn(60, 0, 50);
}

// Neither a lost connection, nor an answer that asks for patience, nor a page from something in front of the
// backend says whether the backend applied the refill: a proxy's 408 or its own page may come after the
// backend did.
TEST_F(Refill, ARefillThatGotNoAnswerIsOnItsWayAndFillsTheBoxOnce) {
  using Fault = InProcessTransport::Fault;
  const std::pair<const char*, Fault> faults[] = {
      {"refused", {.refuse = true}},
      {"lost", {.loseReply = true}},
      {"408", {.replaceReply = Nakama::HttpResponse{408, R"({"code":4})"}}},
      {"429", {.answer = Nakama::HttpResponse{429, R"({"code":8})"}}},
      {"a firewall's 403", {.answer = Nakama::HttpResponse{403, "<html>403 Forbidden</html>"}}},
      {"a proxy's 400 after the backend",
       {.replaceReply = Nakama::HttpResponse{400, "<html>Bad Request</html>"}}},
  };
  // So many starts would ask for a rating, unless the player has given one.
  constexpr int kRatedYes = 1;
  Preferences::Get().SetInt(Constants::PP_KEY_RATE_APP_RESPONSE, kRatedYes);
  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    TakeUnanswered(kUse, fault);
    EXPECT_FALSE(game.Find("ErrorPopup"));
    ExpectDayToGoOn(60, kUse.ticketsAfter, kUse.coinsAfter);
  }
}

// Closed while its refill is on its way, the popup leaves the repeats going until the backend answers: the
// box fills, once. Opened again meanwhile, the popup says so and offers nothing more, and goes when the
// refill lands.
TEST_F(Refill, ARefillOnItsWayLandsAfterThePopupIsClosed) {
  for (const Way& way : {kUse, kBuy}) {
    SCOPED_TRACE(way.button);
    TakeUnanswered(way, {.refuse = true}, 4);
    game.Tap("RefillPopup/Close");
    Reopen();
    EXPECT_TRUE(game.Shows("Your refill is on its way!"));
    EXPECT_EQ(Choices(), "Close");
    ExpectDayToGoOn(60, way.ticketsAfter, way.coinsAfter);
  }
}

// The key names the refill, so after a kill the next tap on the box is the same purchase: paid once, whether
// or not the backend had applied it.
TEST_F(Refill, ARefillOnItsWayAtAKillIsPaidOnce) {
  for (const InProcessTransport::Fault& fault :
       {InProcessTransport::Fault{.refuse = true}, InProcessTransport::Fault{.loseReply = true}}) {
    SCOPED_TRACE(fault.refuse ? "never seen" : "applied");
    TakeUnanswered(kUse, fault, 2);
    game.Tap("RefillPopup/Close");
    game.Wait(1);
    game.StopEngine();
    game.StartEngine();
    game.LaunchToMenu();
    game.PlayDay();
    game.Wait(1);
    // A refill that the backend applied shows in the box at once; one that it never saw is asked for again.
    if (fault.refuse) {
      player.TapBox(0);
      game.WaitFor("RefillPopup");
      game.Wait(1);
      game.Tap(kUse.button);
    }
    ExpectDayToGoOn(60, kUse.ticketsAfter, kUse.coinsAfter);
  }
}

TEST_F(Refill, TheUseButtonFollowsTheTickets) {
  OpenWith(1, 0);
  // Spent elsewhere, which the backend's refusal tells.
  game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::EconomyNakamaSystem::RpcIdGrant,
                                 R"({"currencies":{"tickets":-1}})"));
  game.Tap("RefillPopup/UseTicket");
  game.Tap("ErrorPopup/Close");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("0 Tickets in inventory!"));
  EXPECT_EQ(Choices(), "WatchAd AskHelp Close");

  game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::EconomyNakamaSystem::RpcIdGrant,
                                 R"({"currencies":{"tickets":1}})"));
  game.Await(game.Coordinator().economyNakamaSystem->RefreshWalletAsync());
  CustomEvents::Get().WalletUpdated.Raise();
  EXPECT_EQ(Choices(), "UseTicket WatchAd AskHelp Close");
}

TEST_F(Refill, WithNoTicketOnSaleAndNoVideoAnOwnedTicketStillWorks) {
  game.sandbox->ads.hasVideo = false;
  game.transport->Inject("GetStoreAsync", {.answer = {{200, R"({"payload":"{}"})"}}}, 99);
  OpenWith(1, 500);
  EXPECT_EQ(Choices(), "UseTicket AskHelp Close");
  game.Tap("RefillPopup/UseTicket");
  ExpectDayToGoOn(60, 0, 500);
}

TEST_F(Refill, AskingForHelpTakesATeamAndLeavesTheDay) {
  OpenWith(0, 100);
  game.Tap("RefillPopup/AskHelp");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Need to be in a team to ask for help"));
  game.Tap("GeneralPopup/Close");

  game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::TeamNakamaSystem::RpcIdCreateTeam,
                                 R"({"name":"Helpers"})"));
  game.Await(game.Coordinator().teamNakamaSystem->RefreshAsync());
  game.transport->ClearRequests();
  game.Tap("RefillPopup/AskHelp");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.Wait(1);
  EXPECT_EQ(game.WaitForView<MainMenuScreen>().currentPanel, PanelType::TeamsPanel);
  EXPECT_FALSE(game.Find("RefillPopup") || game.Find("CurrencyOverlay"));
  EXPECT_EQ(game.transport->Requests("/v2/storage").at(0).method, "PUT");
}

}  // namespace

}  // namespace Vorne::Testing

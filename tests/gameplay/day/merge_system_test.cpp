/*
 * Plays days in a running game whose requests pass through an in-process transport, then compares
 * what the player sees with what the backend holds. A test usually puts a day in place, arms a
 * fault on the transport, acts as the player, leaves or kills the game, and checks the day after
 * coming back. The engine can be stopped and launched again within a test, while the transport,
 * the backend's data and the player's tally carry on. Faults sit in one shared hook, so setting a
 * new one replaces the last, and it must be armed before the action that it should meet.
 */
#include "frame/startup/constants.h"
#include "gameplay/day/day_fixture.h"
#include "gameplay/day/day_json.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/backend/pending_writes.h"
#include "platform/core/json.h"
#include "platform/device/preferences.h"

namespace Vorne::Testing {

using namespace Client;
using Nakama::PendingWrites;

namespace {

// The same item is put on the board and asked for by the orders, which is what makes an order
// ready to deliver.
const std::string kRoll = "R2A1L3";
constexpr const char* kConsume = "ConsumeAsync";
constexpr const char* kBoard = "/v2/leaderboard/user";

class DaySession : public DayFixture {
 protected:
  // Gives each order one item to ask for and lays out as many of that item. With a count of 3
  // there are three orders and three items, so the whole day can be delivered without using a box.
  void ResumeWithReadyOrders(size_t count, int number = 3) {
    Resume(MakeDay(number, std::vector(count, Ids{kRoll}), Ids(count, kRoll)));
  }

  // Killed, so that nothing is saved on the way out; then started again and into the day.
  void KillAndPlayAgain() {
    game.StopEngine();
    game.Launch();
    game.WaitForScreen(ScreenType::MainMenuScreen);
    game.PlayDay();
  }

  // Until the hook is cleared. Any method, unless one is named.
  void RefuseEvery(std::string part, std::string method = "") {
    // The strings are captured by value because the hook runs long after this call has returned.
    // An empty method matches any request whose target contains the part, reads included.
    game.transport->hook = [part, method](const Nakama::HttpRequest& request) {
      const bool matches = request.target.find(part) != std::string::npos;
      return InProcessTransport::Fault{.refuse = matches && (method.empty() || request.method == method)};
    };
  }

  // Reads share the writes' path, so a write is told by its method.
  void SpoilNextWrite(std::string path, InProcessTransport::Fault fault) {
    game.transport->hook = [path, fault](const Nakama::HttpRequest& request) mutable {
      const bool isWrite =
          request.method == (path == kBoard ? "POST" : "PUT") && request.target.starts_with(path);
      // The exchange hands the fault to the first matching write and leaves an empty one behind,
      // so later writes pass untouched although the hook stays set. This is why the lambda is
      // mutable.
      return isWrite ? std::exchange(fault, {}) : InProcessTransport::Fault();
    };
  }
};

TEST_F(DaySession, EveryWayOutKeepsTheDay) {
  ResumeWithReadyOrders(6);
  // The first three ways leave in an orderly manner. The last one stops the engine without an
  // exit, so what survives has to come from the save made on pausing.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"exit", [&] { game.Tap("OrderPanelUI/Exit"); }},
      {"back", [&] { game.Tap("HeaderOverlay/Back"); }},
      {"quit", [&] { game.Restart(); }},
      {"pause, then crash", [&] {
         game.engine->SetPaused(true);
         // The save made on pausing needs a moment to go out before the engine stops.
         game.Wait(0.5);
         game.StopEngine();
         game.Launch();
       }}};
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    player.DeliverOrder();
    Spawn(2);
    // Taken after the order and the spawns, so a save that missed either of them would differ on
    // return.
    const DaySight before = Sight();
    leave();
    game.WaitForScreen(ScreenType::MainMenuScreen);
    game.PlayDay();
    EXPECT_EQ(Sight().ItemIds(), before.ItemIds());
    EXPECT_EQ(Sight().orderNumber, before.orderNumber);
    EXPECT_EQ(Sight().boxes[0].count, before.boxes[0].count);
    EXPECT_EQ(Sight().likes, 1) << "a combo is not kept";
  }
  // Four ways with two uses each take 8 from a full box of 60.
  EXPECT_EQ(StoredBoxA(), 52);
}

TEST_F(DaySession, ASlowSaveIsNotOvertakenByTheNextSaveOrStart) {
  ResumeWithReadyOrders(3);
  // The pause below sends a save of the first order that takes six seconds to land, and the
  // delivery and the exit then bring newer progress.
  SpoilNextWrite("/v2/storage", {.delaySeconds = 6});
  game.engine->SetPaused(true);
  game.engine->SetPaused(false);
  player.DeliverOrder();
  game.Tap("OrderPanelUI/Exit");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.PlayDay();
  EXPECT_EQ(Sight().orderNumber, 2);
  game.Wait(6);
  // The index counts from zero and the order number from one, so order 2 is index 1. If the slow
  // save landed last, this would be 0.
  EXPECT_EQ(StoredDay()->currentOrderIndex, 1);
}

TEST_F(DaySession, TheNextDayWaitsForASlowScore) {
  ResumeWithReadyOrders(1);
  SpoilNextWrite(kBoard, {.delaySeconds = 6});
  player.CompleteDay();
  player.StartDay();
  EXPECT_EQ(Sight().day, 4);

  std::vector<Json> scores;
  for (const auto& request : game.transport->Requests(kBoard))
    if (request.method == "POST") scores.push_back(ParseJson(request.body));
  // The metadata is itself JSON text inside the JSON body, so it is compared as a string. One
  // order without a combo gives one like.
  EXPECT_EQ(scores.back().at("metadata"), R"({"region":"EN","likes":1})");
}

TEST_F(DaySession, AGameKilledAfterAPaidOrderResumesAfterIt) {
  ResumeWithReadyOrders(3);
  player.DeliverOrder();
  game.Wait(1);
  KillAndPlayAgain();
  EXPECT_EQ(Sight().orderNumber, 2);
  // Three items were laid out and one was delivered. A save that kept the order but not the board
  // would show three.
  EXPECT_EQ(Sight().ItemIds(), Ids(2, kRoll));

  player.CompleteDay();
  // The kill ends the combo, so the order after it pays a single prize again and the last one pays
  // double: four prizes in all, and likes of 1, 1 and 2.
  EXPECT_EQ(StoredWallet("coins"), 100 + kPrize + kPrize + 2 * kPrize) << "the second order starts a combo";
  EXPECT_EQ(StoredWallet("likes"), 1 + 1 + 2);
}

TEST_F(DaySession, AGameKilledAfterASaleResumesWithoutTheSoldItem) {
  Resume(MakeDay(3, {Ids{kRoll}}, Ids(2, kRoll)));
  // Two items lie on the board for an order that needs one, so one can be sold and the order can
  // still be delivered.
  player.Sell(Sight().items.front());
  ASSERT_EQ(player.tally.sales, 1);
  // Without this, a sale that earned nothing would let the wallet check below pass without proving
  // anything.
  ASSERT_GT(player.tally.coinsEarned, 0);
  game.Wait(1);
  KillAndPlayAgain();
  EXPECT_EQ(Sight().ItemIds(), Ids(1, kRoll));
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
}

TEST_F(DaySession, AScoreThatCannotBeWrittenHoldsUpNoDayAndLandsLater) {
  const std::pair<const char*, std::function<void()>> waysBack[] = {
      {"in the same run", [&] { game.Tap("DayCompletedPopup/Continue"); }}, {"after a kill", [&] {
                                                                               game.StopEngine();
                                                                               game.Launch();
                                                                             }}};
  // The backend outlives the engine, and its board keeps the best score, so each case plays a later day.
  int day = 3;
  for (const auto& [name, backToTheMenu] : waysBack) {
    SCOPED_TRACE(name);
    game.StartEngine();
    ResumeWithReadyOrders(1, day += 10);
    // Just the posts are refused, so the board can still be read, and what it tells is behind the
    // day that was completed.
    RefuseEvery(kBoard, "POST");
    player.CompleteDay();
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("Progress cannot be saved while in offline mode")) << "it is kept to land";
    backToTheMenu();
    game.WaitForScreen(ScreenType::MainMenuScreen);
    // The cases play days 13 and 23, so the menu must show 14 and then 24 while the score is still
    // unwritten.
    EXPECT_TRUE(game.Shows(fmt::format("DAY\n{}", day + 1)))
        << "the home page shows the day that Play starts";

    game.PlayDay();
    EXPECT_EQ(Sight().day, day + 1);
    game.transport->hook = nullptr;
    // No pause between tries is longer than this, so at least one try falls within the wait once
    // the hook is gone.
    game.Wait(PendingWrites::kLongestPauseSeconds + 1);
    // The score is the number of the next day: completing day 13 stores 14.
    EXPECT_EQ(StoredScore(), day + 1);
  }
}

TEST_F(DaySession, OnlyAScoreRefusedForGoodIsToldAsNotSaved) {
  ResumeWithReadyOrders(1, 3);
  // An answer of 400 is final, unlike the failed connection in the test above, where the same
  // message must not appear.
  game.transport->hook = [](const Nakama::HttpRequest& request) {
    const bool isScore = request.method == "POST" && request.target.starts_with(kBoard);
    return InProcessTransport::Fault{.answer = isScore ? std::optional(Nakama::HttpResponse{
                                                             400, R"({"code":3,"message":"Invalid score."})"})
                                                       : std::nullopt};
  };
  player.CompleteDay();
  game.Wait(0.5);
  EXPECT_TRUE(game.Shows("Progress cannot be saved while in offline mode"));
}

// Through a backend that applies a write and loses its reply, a request that is lost on its way, a proxy's
// 503, a write held up past its deadline and an outage, with the game killed after each: every order is
// paid once, and the saved day never goes back.
TEST_F(DaySession, EveryOrderIsPaidOnceAndNoSaveGoesBackThroughAnyFaultAndKill) {
  // So many starts in a day would ask for a rating, unless the player has given one.
  constexpr int kRatedYes = 1;
  Preferences::Get().SetInt(Constants::PP_KEY_RATE_APP_RESPONSE, kRatedYes);
  // The loop delivers 8 orders, four faults on two paths, and the outage takes 2 more. That leaves
  // 2 of the 12 for completing the day at the end.
  ResumeWithReadyOrders(12);
  const std::pair<const char*, InProcessTransport::Fault> faults[] = {
      {"the reply is lost", {.loseReply = true}},
      {"the request is lost", {.swallow = true}},
      {"a proxy answers 503", {.answer = Nakama::HttpResponse{503, "<html>Service Unavailable</html>"}}},
      {"the request lands after its deadline", {.delaySeconds = 12}},
  };
  for (const auto& [name, fault] : faults)
    for (const std::string path : {"/v2/rpc/Vorne.Roz.EconomyNakamaSystem.GrantAsync", "/v2/storage"}) {
      SCOPED_TRACE(fmt::format("{}, {}", name, path));
      SpoilNextWrite(path, fault);
      player.DeliverOrder();
      // Read before the kill and compared after it, so a save that fell back by a single order
      // would show.
      const int next = Sight().orderNumber;
      game.Wait(0.5);
      KillAndPlayAgain();
      EXPECT_EQ(Sight().orderNumber, next);
    }

  // The backend goes away for longer than any pause between tries, and the game is killed meanwhile.
  game.transport->reachable = false;
  player.DeliverOrder();
  game.Wait(75);
  player.DeliverOrder();
  const int next = Sight().orderNumber;
  // The engine stops before the backend returns. The other way round, the old run could send its
  // own grants and the next run would have nothing left to deliver.
  game.StopEngine();
  game.transport->reachable = true;
  game.Launch();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.PlayDay();
  EXPECT_EQ(Sight().orderNumber, next);
  EXPECT_EQ(game.Wallet("coins"), StoredWallet("coins"))
      << "the grants that the killed run left reach the wallet";

  player.CompleteDay();
  game.Wait(PendingWrites::kLongestPauseSeconds + 1);
  // The tally counts what the player earned over all the runs, so a grant paid twice makes the
  // wallet too high and a lost one makes it too low.
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
  EXPECT_EQ(StoredWallet("likes"), StoredDay()->likesObtained);
  EXPECT_EQ(StoredWallet("stars"), 1);
  EXPECT_TRUE(StoredDay()->isCompleted);
  EXPECT_EQ(StoredScore(), 4);
  // An empty list shows that the writes were settled, and that none is left to be sent again on a
  // later start.
  EXPECT_EQ(game.Coordinator().nakamaSystem->Writes().Pending().size(), 0u);
}

TEST_F(DaySession, ACompletedDayWhoseSaveFailedIsNotPlayedAgain) {
  ResumeWithReadyOrders(1);
  // A 503 says that the backend is away for now, not that the save is unacceptable, so the
  // completion must not be given up.
  SpoilNextWrite("/v2/storage", {.answer = Nakama::HttpResponse{503, "<html>Service Unavailable</html>"}});
  player.CompleteDay();
  game.Wait(0.5);
  KillAndPlayAgain();
  EXPECT_EQ(Sight().day, 4);
  EXPECT_EQ(Sight().orderNumber, 1);
  // Playing day 3 again would pay its order a second time and add a second star.
  EXPECT_EQ(StoredWallet("coins"), 100 + kPrize);
  EXPECT_EQ(StoredWallet("stars"), 1);
}

TEST_F(DaySession, AWriteThatTheBackendRefusesForGoodIsDropped) {
  ResumeWithReadyOrders(3);
  // The injected answer is spent on one grant, so the grant of the second order goes through.
  game.transport->Inject("GrantAsync",
                         {.answer = Nakama::HttpResponse{400, R"({"code":3,"message":"No."})"}});
  player.DeliverOrder();
  game.Wait(1);
  EXPECT_EQ(StoredWallet("coins"), 100);
  EXPECT_TRUE(game.log.Contains("was refused, and is dropped"));
  player.DeliverOrder();
  game.Wait(1);
  // The first prize is gone for good, but the refused write does not block the queue: 100 plus
  // nothing plus a double prize.
  EXPECT_EQ(StoredWallet("coins"), 100 + 2 * kPrize) << "the second order starts a combo";
}

TEST_F(DaySession, EachUseOfABoxCountsOnce) {
  ResumeWithReadyOrders(10);
  player.DeliverOrder();
  EXPECT_TRUE(game.transport->Requests(kConsume).empty()) << "there is nothing to report";

  // Each fault sees 3 and then 2 uses, so the box goes from 60 to 55, 50, 45 and 40. The
  // deliveries come to 1 + 4 * 2 = 9, so the tenth order keeps the day open.
  int left = 60;
  for (const InProcessTransport::Fault& fault : {InProcessTransport::Fault{.delaySeconds = 3},
                                                 {.refuse = true},
                                                 {.loseReply = true},
                                                 {.replaceReply = {{200, "?"}}}}) {
    game.transport->Inject(kConsume, fault);
    for (const int uses : {3, 2}) {
      Spawn(uses);
      player.DeliverOrder();
    }
    game.Wait(3);
    EXPECT_EQ(StoredBoxA(), left -= 5);
  }
}

TEST_F(DaySession, AFailedReportBlocksARefillOnlyOnce) {
  Store(DayToJson(*MakeDay(3, {{"R2A1L5"}}, {})));
  // Uses up 58 of the 60 before the game starts, which leaves two.
  game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::EconomyNakamaSystem::RpcIdConsume,
                                 R"({"consumables":{"spawner_A":58}})"));
  game.LaunchToMenu(3);
  game.PlayDay();
  game.transport->Inject(kConsume, {.loseReply = true});
  // The box has two uses left, so the third needs a refill. The report of the first two has lost
  // its reply, and the error popup appears instead.
  Spawn(3);
  game.Tap("ErrorPopup/Close");
  // Five spawns are the two before the refill and three after it.
  player.PlayUntil([&] { return player.tally.refills == 1 && player.tally.spawns == 5; },
                   "a refill and three spawns", 20);
  game.Tap("OrderPanelUI/Exit");
  // The refill brings the box to 60 and three uses follow. Counting the first two again would give
  // 55.
  EXPECT_EQ(StoredBoxA(), 57);
}

TEST_F(DaySession, NoDayStartsWhileTheSaveCannotBeRead) {
  Store(DayToJson(*MakeDay(40, {{kRoll}}, {"R2C1L4"})));
  game.LaunchToMenu(40);
  // One request is spoiled, so the first Play fails on reading the save and the second can read
  // it. A new day made in place of the unread one would lose the item on the board.
  game.transport->Inject("/v2/storage", {.refuse = true});
  game.Tap("MainViewPanel/Play");
  game.Tap("ErrorPopup/Close");
  EXPECT_TRUE(game.Find("MainMenuScreen"));

  // The day number read earlier in this run stands in for a board that cannot be read.
  RefuseEvery(kBoard);
  game.PlayDay();
  EXPECT_EQ(Sight().day, 40);
  EXPECT_EQ(Sight().ItemIds(), Ids{"R2C1L4"});
}

TEST_F(DaySession, AnUnreadableBoardNeverMeansDayOne) {
  game.SetDay(game.SignInPlayer(), 40);
  // Set before the launch, so unlike in the test above no day number has been read in this run,
  // and Play must give an error rather than guess.
  RefuseEvery(kBoard);
  game.LaunchToMenu();
  game.Tap("MainViewPanel/Play");
  game.Tap("ErrorPopup/Close");
  game.transport->hook = nullptr;
  player.StartDay();
  EXPECT_EQ(Sight().day, 40);
}

// A new day of the same number is another day: its orders are other payments.
TEST_F(DaySession, ADayMadeAgainAfterItsSaveWasRefusedForGoodIsPaidForItsOwnOrders) {
  game.LaunchToMenu(30);
  game.transport->hook = [](const Nakama::HttpRequest& request) {
    // Grants still pass, so the order is paid although the day it belongs to is never saved.
    if (request.method != "PUT" || !request.target.starts_with("/v2/storage"))
      return InProcessTransport::Fault();
    return InProcessTransport::Fault{.answer =
                                         Nakama::HttpResponse{413, R"({"code":3,"message":"Too big."})"}};
  };
  game.PlayDay();
  player.DeliverOrder();
  game.Wait(1);
  EXPECT_TRUE(game.log.Contains("was refused, and is dropped"));

  game.transport->hook = nullptr;
  KillAndPlayAgain();
  EXPECT_EQ(Sight().day, 30);
  EXPECT_EQ(Sight().orderNumber, 1) << "nothing of the day was saved";
  player.DeliverOrder();
  game.Wait(1);
  // The tally holds the prizes of both deliveries. If the second grant were taken for a repeat of
  // the first, the wallet would be one prize short.
  EXPECT_EQ(StoredWallet("coins"), 100 + player.tally.coinsEarned);
}

// The board is read only to raise what the saved day tells, and neither holds up the home page nor Play.
TEST_F(DaySession, ACompletedSaveTellsTheNextDayWhileTheBoardIsAway) {
  game.SetDay(game.SignInPlayer(), 40);
  const DayRef completed = MakeDay(40, {{kRoll}}, {});
  // The board says day 40 and the saved day 40 is done, so the higher answer, 41, has to come from
  // the save.
  completed->isCompleted = true;
  Store(DayToJson(*completed));
  game.transport->hook = [](const Nakama::HttpRequest& request) {
    // A minute is far longer than the menu may take, so a page that waited for the board would not
    // show the day.
    return InProcessTransport::Fault{.delaySeconds = request.target.starts_with(kBoard) ? 60.0 : 0.0};
  };
  game.LaunchToMenu();
  EXPECT_TRUE(game.Shows("DAY\n41")) << "the home page shows the day at once";

  // Without the backend no day starts, and the menu shown again still knows the day.
  game.transport->reachable = false;
  game.Tap("MainViewPanel/Play");
  game.Tap("ErrorPopup/Close");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("DAY\n41"));

  game.transport->reachable = true;
  RefuseEvery(kBoard);
  game.PlayDay();
  EXPECT_EQ(Sight().day, 41);
  EXPECT_EQ(Sight().orderNumber, 1);
}

TEST_F(DaySession, ALandedGrantShowsWithoutAnotherReadOfTheAccount) {
  ResumeWithReadyOrders(2);
  // Starting up reads the account too, and those requests must not count against the check below.
  game.transport->ClearRequests();
  player.DeliverOrder();
  game.Wait(2);
  EXPECT_EQ(game.Wallet("coins"), 100 + kPrize);
  // Other requests may share this path, so method and target are joined to pick out a plain read
  // of the account.
  for (const auto& request : game.transport->Requests("/v2/account"))
    EXPECT_NE(request.method + request.target, "GET/v2/account");
}

TEST_F(DaySession, AnUnusableSaveGivesANewDayOfTheSameNumber) {
  // Starts from a valid save and changes one field, so the number alone makes it unusable. The
  // other case has the right number but no orders.
  Json wrapped = ParseJson(DayToJson(*MakeDay(7, {{kRoll}}, {})));
  // Cut to 32 bits, this would be day 2.
  wrapped["dayNumber"] = 4294967298;
  for (const std::string& save : {std::string(R"({"dayNumber":7,"orders":[]})"), ToJsonText(wrapped)}) {
    SCOPED_TRACE(save);
    game.StartEngine();
    Store(save);
    game.LaunchToMenu(7);
    game.PlayDay();
    EXPECT_EQ(Sight().day, 7);
    EXPECT_EQ(Sight().orderNumber, 1);
    EXPECT_TRUE(game.log.Contains("Something went wrong getting the saved day"));
  }
}

TEST_F(DaySession, TheStoreIsLoadedIfStartUpFailedTo) {
  // Stays in force for the whole start-up and is lifted before Play, so the store has to be loaded
  // on the way into the day.
  RefuseEvery("GetStoreAsync");
  game.LaunchToMenu(2);
  game.transport->hook = nullptr;
  game.PlayDay();
  EXPECT_EQ(Sight().boxes[0].count, 60);
}

TEST_F(DaySession, EveryFifthDayAsksForARatingAndEveryTenthOnceAnswered) {
  // Day, whether the player has answered before, and whether the popup is due. Day 15 is a fifth
  // but not a tenth, so it asks no more once answered, while day 20 does.
  const std::tuple<int, bool, bool> cases[] = {
      {4, false, false}, {5, false, true}, {15, true, false}, {20, true, true}};
  for (const auto& [number, answered, asks] : cases) {
    game.StartEngine();
    if (answered) Preferences::Get().SetInt("rateAppResponse", 0);
    ResumeWithReadyOrders(1, number);
    player.CompleteDay();
    game.Tap("DayCompletedPopup/Continue");
    game.WaitForScreen(ScreenType::MainMenuScreen);
    // Gives the popup time to open, so that not finding it on days 4 and 15 means something.
    game.Wait(2);
    EXPECT_EQ(game.Find("RateUsPopup") != nullptr, asks) << "day " << number;
  }
}

}  // namespace

}  // namespace Vorne::Testing

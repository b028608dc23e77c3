#include <regex>
#include <set>

#include "gameplay/board/merge_area.h"
#include "gameplay/day/day_fixture.h"
#include "gameplay/day/day_json.h"
#include "gameplay/day/merge_system.h"
#include "gameplay/tutorial/ftue_system.h"
#include "platform/backend/pending_writes.h"
#include "platform/device/preferences.h"
#include "platform/ui/rect_transform.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

class Tutorial : public DayFixture {
 protected:
  void WaitForText(const std::string& text) {
    game.WaitUntil([&] { return game.Shows(text); }, text);
    game.Wait(1.5);
  }

  // Each tutorial event of the analytics service, with its step if it has one.
  Ids Reports() const {
    Ids reports;
    for (const auto& [sdk, event, values] : Events("")) {
      if (!event.starts_with("tutorial")) continue;
      reports.push_back(event);
      for (const auto& [key, value] : values) reports.back() += " " + value;
    }
    return reports;
  }

  // Plays the tutorial up to its order's delivery, leaves the game before the tutorial ends, and comes back:
  // the tutorial is over, and the day goes on from its second order. Then plays the day through.
  void LeaveAsItsOrderIsPaidThenPlayTheDay(const std::function<void()>& leave) {
    game.LaunchToFirstDay();
    player.MakeOrderReady();
    const int prize = Sight().prize;
    game.Tap("OrderUI/Send");
    ASSERT_FALSE(game.Coordinator().FtueSystem()->IsFtueFinished());
    leave();
    game.WaitForScreen(ScreenType::GameplayScreen);
    game.Wait(1);
    EXPECT_FALSE(game.Find("FtueOverlay")) << "the tutorial is not played again";
    EXPECT_EQ(Sight().orderNumber, 2);
    EXPECT_EQ(Preferences::Get().GetInt("ftue_finished"), 1);
    EXPECT_EQ(std::ranges::count(Reports(), "tutorialCompleted ftue_v1"), 1);

    Player finisher{game};
    finisher.CompleteDay();
    game.Wait(Nakama::PendingWrites::kLongestPauseSeconds + 1);
    EXPECT_EQ(StoredWallet("coins"), 100 + prize + finisher.tally.coinsEarned) << "order 1 is paid once";
    std::set<std::string> tutorialKeys;
    const std::regex key(R"(day-[0-9a-f-]+-order-1\b)");
    for (const auto& request : game.transport->Requests(kGrant))
      for (std::sregex_iterator found(request.body.begin(), request.body.end(), key), end; found != end;
           ++found)
        tutorialKeys.insert(found->str());
    EXPECT_EQ(tutorialKeys.size(), 1u) << "the first order is paid under one key";
  }

  static constexpr const char* kGrant = "GrantAsync";
  const Ids kEveryReport = {"tutorialStarted ftue_v1", "tutorialStepCompleted ftue_v1 1",
                            "tutorialStepCompleted ftue_v1 2", "tutorialStepCompleted ftue_v1 3",
                            "tutorialCompleted ftue_v1"};
};

TEST_F(Tutorial, LeadsANewPlayerThroughTheFirstDay) {
  game.LaunchToFirstDay();
  WaitForText("This is your first customer. \nThey have an order, let's fulfil it.");
  EXPECT_EQ(Sight().wanted, Ids{"R2A1L3"});
  // The order panel is not dimmed in this step, and yet none of it leads anywhere.
  for (const char* path : {"HeaderOverlay/Back", "OrderPanelUI/Exit", "OrderUI/ItemUI"})
    game.TapAt(game.Find(path)->Rectangle().ScreenRect().Center());

  Spawn(3);
  WaitForText("Here are the two items. Merge two similar items to make something better!");
  EXPECT_EQ(Sight().ItemIds(), (Ids{"R2A1L2", "R2A1L2"}));
  EXPECT_EQ(Sight().boxes[0].count, 60);
  const MergeArea& board = game.WaitForView<MergeArea>();
  EXPECT_EQ(board.borders, (Rect{-3, 0.5f, 3, 3}));

  // A newcomer aims with the finger, not with the item that rides above it.
  game.Drag(Sight().items[0].position, Sight().items[1].position);
  WaitForText("Sending orders helps you earn coins and likes!");
  EXPECT_GT(board.borders.width, 4);
  EXPECT_TRUE(game.Find("CurrencyOverlay/Coins") && game.Find("CurrencyOverlay/Likes"));
  EXPECT_FALSE(game.Find("CurrencyOverlay/Stars") || game.Find("CurrencyOverlay/Tickets"));

  game.Tap("OrderUI/Send");
  game.Wait(1);
  EXPECT_FALSE(game.Find("FtueOverlay") || game.Find("CurrencyOverlay"));
  EXPECT_EQ(Reports(), kEveryReport);
  EXPECT_EQ(Preferences::Get().GetInt("ftue_finished"), 1);

  player.CompleteDay();
  player.StartDay();
  EXPECT_EQ(Sight().day, 2);
  EXPECT_FALSE(game.Find("FtueOverlay"));
}

TEST_F(Tutorial, AdvancesThatComeDuringAFadeAreNeitherLostNorRepeated) {
  game.LaunchToFirstDay();
  player.TapBox(0);
  FtueSystem& tutorial = *game.Coordinator().FtueSystem();
  EXPECT_EQ(tutorial.CurrentStep(), 1);
  EXPECT_TRUE(Reports().empty()) << "the overlay should still be on its way in";
  tutorial.NextStep();
  tutorial.NextStep();
  game.Wait(4);
  EXPECT_EQ(Reports(), kEveryReport);
  EXPECT_FALSE(game.Find("FtueOverlay") || game.Find("CurrencyOverlay"));
  EXPECT_GT(game.WaitForView<MergeArea>().borders.width, 4);
}

TEST_F(Tutorial, StartsOverAfterAQuitOnTheDayAsItWasMade) {
  game.LaunchToFirstDay();
  const std::string id = game.Coordinator().mergeSystem->GetDay()->id;
  player.MakeOrderReady();
  game.Restart();
  game.WaitForScreen(ScreenType::GameplayScreen);
  const DayRef stored = StoredDay();
  ASSERT_TRUE(stored) << "the day is kept as it was made";
  EXPECT_EQ(stored->id, id);
  EXPECT_EQ(stored->currentOrderIndex, 0);
  EXPECT_EQ(stored->itemIdsOnScene, Ids());
  player.FinishTutorial();
  EXPECT_EQ(player.tally.merges, 2);
  EXPECT_EQ(game.Coordinator().mergeSystem->GetDay()->id, id);
}

// Killed as soon as the journal holds the order's grant, before it goes out.
TEST_F(Tutorial, IsOverOnceItsOrderIsPaidThoughKilledAsItsGrantIsKept) {
  LeaveAsItsOrderIsPaidThenPlayTheDay([&] {
    game.StopEngine();
    game.Launch();
  });
}

// Quit once the backend has applied the grant, whose reply is lost.
TEST_F(Tutorial, IsOverOnceItsOrderIsPaidThoughQuitAsTheBackendPaysIt) {
  game.transport->Inject(kGrant, {.loseReply = true});
  LeaveAsItsOrderIsPaidThenPlayTheDay([&] {
    game.WaitUntil([&] { return !game.transport->Requests(kGrant).empty(); }, "the grant");
    game.Restart();
  });
}

// The day was saved past the tutorial's order, here as by another device of the same player.
TEST_F(Tutorial, IsOverWhereItsDayIsPastItsOrder) {
  const DayRef day = MakeDay(1, {{"R2A1L3"}, {"R2A1L3"}}, {"R2A1L3"});
  day->currentOrderIndex = 1;
  Store(DayToJson(*day));
  game.LaunchToFirstDay();
  game.Wait(1);
  EXPECT_FALSE(game.Find("FtueOverlay"));
  EXPECT_EQ(Sight().orderNumber, 2);
  EXPECT_EQ(Sight().ItemIds(), Ids{"R2A1L3"});
  EXPECT_EQ(Preferences::Get().GetInt("ftue_finished"), 1);
  player.CompleteDay();
}

// Items caught in their flight fall short of where the tutorial's merge takes place, and are brought there.
TEST_F(Tutorial, ItemsCaughtInTheirFlightAreBroughtWithinReach) {
  game.LaunchToFirstDay();
  WaitForText("This is your first customer. \nThey have an order, let's fulfil it.");
  game.TapAt(Sight().boxes[0].position);
  const auto caught = [] {
    const DaySight sight = Sight();
    return sight.items.size() == 2 && sight.items[0].inPlay && sight.items[1].inPlay;
  };
  for (int tries = 0; !caught() && tries < 60; ++tries)
    for (const auto& item : Sight().items)
      if (!item.inPlay) game.TapAt(item.position);
  ASSERT_TRUE(caught());
  WaitForText("Here are the two items. Merge two similar items to make something better!");
  game.WaitUntil([&] { return caught(); }, "the items to land");
  EXPECT_TRUE(player.Merge(Sight().items[0], Sight().items[1]));
  WaitForText("Sending orders helps you earn coins and likes!");
}

TEST_F(Tutorial, IsSkippedPastDayOneEvenIfTheFirstStartFails) {
  game.SetDay(game.SignInPlayer(), 2);
  game.transport->Inject("/v2/leaderboard/user", {.refuse = true}, 2);
  game.Launch();
  game.Tap("ErrorPopup/Custom");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_FALSE(Preferences::Get().HasKey("ftue_finished"));
}

TEST_F(Tutorial, OffersToTryAgainWhenTheFirstDayCannotStart) {
  game.transport->Inject("/v2/storage", {.refuse = true});
  game.Launch();
  WaitForText("Try Again!");
  game.Tap("ErrorPopup/Custom");
  player.FinishTutorial();
}

}  // namespace

}  // namespace Vorne::Testing

/*
 * Plays prepared days and checks how deliveries drive the pay, the combo, the stored wallet and
 * the reported events. A test resumes a day, acts through player or game, lets time pass with
 * Wait, then reads what is shown from Sight and what was kept from StoredWallet. The two can
 * differ: coins are stored while the day still runs, likes not before it completes.
 */
#include <filesystem>

#include "frame/startup/audio_system.h"
#include "gameplay/day/day_fixture.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/order_panel_ui.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

const std::string kRoll = "R2A1L3", kNigiri = "R2A1L4";

class OrderDelivery : public DayFixture {
 protected:
  // Every order is ready as soon as it is shown.
  void ResumeWithReadyOrders(size_t count) {
    Resume(MakeDay(3, std::vector(count, Ids{kRoll}), Ids(count, kRoll)));
  }
};

TEST_F(OrderDelivery, ACombosPayRisesToFourfold) {
  ResumeWithReadyOrders(6);
  // The multiplier is read before each delivery and stops at 4, so five deliveries pay 1 + 2 + 3 +
  // 4 + 4 = 14 prizes. The sixth order stays open, which keeps the day from completing and paying
  // its likes.
  for (const int multiplier : {1, 2, 3, 4, 4}) {
    EXPECT_EQ(Sight().prize, kPrize * multiplier);
    EXPECT_EQ(Sight().likes, multiplier);
    EXPECT_EQ(game.Shows("COMBO"), multiplier > 1);
    player.DeliverOrder();
    game.Wait(1);
  }
  EXPECT_TRUE(game.Shows("6/6"));
  EXPECT_EQ(Sight().items.size(), 1u);
  EXPECT_EQ(StoredWallet("coins"), 100 + 14 * kPrize);
  EXPECT_EQ(StoredWallet("likes"), 0) << "likes are paid at the day's end";

  const auto events = Events("orderCompleted");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].values.at("isCombo"), "0");
  EXPECT_EQ(events[1].values.at("isCombo"), "1");
  EXPECT_EQ(events[1].values.at("number"), "2");
  EXPECT_EQ(events[1].values.at("like"), "2");
  // The combo's 30 s began with the first delivery, one second before this one.
  EXPECT_NEAR(std::stod(events[1].values.at("remaining_combo_time")), 29, 0.5);
}

TEST_F(OrderDelivery, TheTimerWarnsAndThenEndsTheCombo) {
  ResumeWithReadyOrders(3);
  const auto ticking = [] {
    for (const AudioSource* source : World::Get().Root().GetAllInChildren<AudioSource>())
      if (source->IsPlaying() && !source->loop) return true;
    return false;
  };
  player.DeliverOrder();
  // Of the 30 s, 6.5 are left here. One second later 5.5 are left, which the timer shows rounded
  // up as 6.
  game.Wait(23.5);
  EXPECT_FALSE(ticking());
  game.Wait(1);
  EXPECT_TRUE(game.Shows("6"));
  EXPECT_TRUE(ticking());
  game.Wait(6);
  EXPECT_FALSE(game.Shows("COMBO"));
  EXPECT_EQ(Sight().prize, kPrize);
  EXPECT_EQ(Sight().likes, 1);
}

TEST_F(OrderDelivery, TimeInTheBackgroundCountsAgainstTheCombo) {
  ResumeWithReadyOrders(2);
  player.DeliverOrder();
  // The first pause leaves about 20 of the 30 s, and the second outlasts the rest. The clock moves
  // while the engine is paused, so the time has to be caught up after the pause.
  for (const auto& [seconds, likes] : {std::pair(10, 2), std::pair(600, 1)}) {
    game.engine->SetPaused(true);
    game.clock.Advance(seconds);
    game.engine->SetPaused(false);
    game.StepFrames(3);
    EXPECT_EQ(Sight().likes, likes);
  }
}

// As behind the refill popup. Here the notice is that the kept writes cannot be kept: their journal and its
// draft have become folders, which no write can replace.
TEST_F(OrderDelivery, TheComboStandsStillBehindANotice) {
  ResumeWithReadyOrders(3);
  const std::string journal = game.profile.PathOf("pending_writes.json");
  // A file of that name would stop create_directories, so it goes first. The inner folder keeps
  // each folder from being empty, and so from being removed as easily as a file.
  std::filesystem::remove(journal);
  for (const std::string& file : {journal, journal + ".new"})
    std::filesystem::create_directories(file + "/full");
  player.DeliverOrder();
  game.WaitFor("GeneralPopup");
  // This is longer than the combo's 30 s, so a timer that ran on behind the popup would have ended
  // it.
  game.Wait(40);
  EXPECT_EQ(Sight().likes, 2);
  game.Tap("GeneralPopup/Close");
  game.Wait(20);
  EXPECT_EQ(Sight().likes, 2) << "the order's 30 s have not yet passed";
  game.Wait(15);
  EXPECT_EQ(Sight().likes, 1);
  for (const std::string& file : {journal, journal + ".new"}) std::filesystem::remove_all(file);
}

TEST_F(OrderDelivery, AnItemWantedTwiceMustLieThereTwice) {
  Resume(MakeDay(3, {{kRoll, kNigiri, kRoll}, {kNigiri}}, {kRoll, kNigiri, "R2A1L2", "R2A1L2", "R2A2L1"}));
  std::vector<bool> checks;
  for (const auto& slot : game.WaitForView<OrderUI>().itemList)
    checks.push_back(slot->checkMark->IsActiveSelf());
  // The single roll can tick just one of the two slots that want it. The third slot stays open
  // until the two level 2 items are merged into another roll, the one merge counted below.
  EXPECT_EQ(checks, (std::vector{true, true, false}));
  EXPECT_FALSE(Sight().canSend);

  player.DeliverOrder();
  EXPECT_EQ(player.tally.merges, 1);
  EXPECT_EQ(Sight().ItemIds(), Ids{"R2A2L1"});
}

TEST_F(OrderDelivery, ASlotShowsItsMergePathWithNothingToSell) {
  ResumeWithReadyOrders(1);
  game.Tap("OrderUI/ItemUI");
  game.Wait(0.3);
  const auto stripIsIn = [&] {
    return game.Find("MergePathUI/Strip")->Rectangle().AnchoredPosition().y == 0;
  };
  EXPECT_TRUE(stripIsIn());
  EXPECT_FALSE(game.Find("MergePathUI/Sell") || game.Find("MergePathUI/Discard"));
  game.TapAt({20, 20});
  game.Wait(0.3);
  EXPECT_FALSE(stripIsIn());
}

TEST_F(OrderDelivery, TheLastOrderCompletesTheDayOnce) {
  // The two orders pay 10 + 20 = 30 coins and 1 + 2 = 3 likes. The third roll is a spare that must
  // turn up again on day 4.
  Resume(MakeDay(3, {{kRoll}, {kRoll}}, {kRoll, kRoll, kRoll}));
  player.CompleteDay();
  for (const char* text : {"DAY 3", "30", "3"}) EXPECT_TRUE(game.Shows(text)) << text;

  // The popup covers these two; they must be harmless all the same.
  OrderPanelUI& panel = game.WaitForView<OrderPanelUI>();
  panel.onDeliverOrderClick();
  panel.onSettings();
  game.Restart();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_TRUE(StoredDay()->isCompleted);
  EXPECT_EQ(StoredWallet("coins"), 130);
  EXPECT_EQ(StoredWallet("likes"), 3);
  EXPECT_EQ(StoredWallet("stars"), 1);
  EXPECT_EQ(Events("dayFinished").size(), 1u);

  game.PlayDay();
  EXPECT_EQ(Sight().day, 4);
  EXPECT_EQ(Sight().ItemIds(), Ids{kRoll}) << "what is left on the board carries over";
  EXPECT_EQ(Events("dayStarted").size(), 1u) << "only the resumed day reports its start";
}

TEST_F(OrderDelivery, ADaySavedAfterItsLastOrderCompletesAtOnce) {
  const DayRef day = MakeDay(3, {{kRoll}}, {});
  // With one order in the day, index 1 is already past the last, so there is nothing left to
  // deliver.
  day->currentOrderIndex = 1;
  Resume(day);
  EXPECT_FALSE(game.WaitForView<GameManager>().running());
  game.Tap("DayCompletedPopup/Continue");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_EQ(StoredWallet("stars"), 1);
}

}  // namespace

}  // namespace Vorne::Testing

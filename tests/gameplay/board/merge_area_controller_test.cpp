/*
 * Plays the merge board in a resumed day: throwing items from boxes, merging, selling, refilling
 * and sending the order. Resume writes a saved day with chosen items and waits for the controller,
 * after which the tests touch screen positions worked out with the board's own camera. Results are
 * compared in several places at once: the day's saved item list, the texts on screen, the
 * analytics and haptics journals and the wallet.
 */
#include "gameplay/board/merge_area_controller.h"

#include <gtest/gtest.h>

#include "frame/ui/custom_events.h"
#include "gameplay/board/merge_path_ui.h"
#include "gameplay/board/spawn_box.h"
#include "gameplay/board/spawner_ui.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/order_creator.h"
#include "kit/backend/economy_nakama_system.h"
#include "support/saved_day.h"

namespace Vorne::Testing {

using namespace Client;
using Ids = std::vector<std::string>;

namespace {

// Both mirror values of the game itself and have to change with them.
constexpr int kBoxUses = 60, kStartingCoins = 100;

// The real game on day 4, when the crate and the cooler are open and the basket is not. The order asks for
// one maki roll.
class BoardInADay : public ::testing::Test {
 protected:
  // Uses are taken off before the day is resumed: asking for 3 consumes 57 of the 60. The first
  // order is replaced by the maki roll, R2A1L3, so that the tests know when it can be sent.
  void Resume(const Ids& items, int crateUses = kBoxUses) {
    game.LaunchToMenu(4);
    if (crateUses < kBoxUses) game.Consume({{"spawner_A", kBoxUses - crateUses}});
    const DayRef saved = OrderCreator().GetCurrentDayInfo(4);
    saved->orders[0] = Order({{.id = "R2A1L3", .level = 3}});
    saved->itemIdsOnScene = items;
    day = &ResumeDay(game, *saved);
    controller = game.WaitForView<MergeAreaController>();
  }

  Vec2 Where(const std::string& name) {
    return controller->mergeArea->camera->WorldToScreenPoint(game.WaitFor(name).Position());
  }
  // Indexes follow the list of items on the scene and shift when one leaves it; at() throws for an
  // index that is out of range.
  MergeItem& ItemAt(int index) { return *controller->mergeArea->itemsOnScene().at(index); }
  Vec2 Where(int item) {
    return controller->mergeArea->camera->WorldToScreenPoint(ItemAt(item).Object().Position());
  }
  // Restored items land anywhere, also on each other.
  void LineUp() {
    // Puts the items 2.2 apart, starting at -4.4, so five of them end at 4.4. The wait lets them
    // settle before a test touches them.
    for (int i = 0; i < controller->mergeArea->getCurrentItemCount(); ++i)
      ItemAt(i).Object().localPosition = {2.2f * float(i) - 4.4f, 1, 0};
    game.Wait(1);
  }
  int Uses(int box) const { return day->spawnerBoxDataDic[box]->currentCount; }
  std::vector<Sdk::Journal::Entry> Reported(const std::string& event) {
    return game.sandbox->journal.Read(Sdk::LocalAnalyticsService::kName, event);
  }
  size_t Buzzes(const std::string& preset) { return game.sandbox->journal.Read("haptics", preset).size(); }

  // Tall, so that board space is well away from world space.
  GameHarness game{{.engine = {.undrawnSize = {1080, 2520}}}};
  Day* day = nullptr;
  Handle<MergeAreaController> controller;
};

TEST(SpawnerObject, ADrawPicksTheFirstItemWhoseWeightsExceedIt) {
  MergeAreaController::SpawnerObject spawner;
  spawner.setData(
      std::make_shared<SpawnerBoxData>(SpawnerBoxData{.probabilities = {{"a", 50}, {"b", 30}, {"c", 15}}}));
  // The weights add up to 50, 80 and 95, and a draw takes the first sum above it: 49 gives a, 50
  // gives b. Nothing exceeds 99, so it falls to the last item.
  for (const auto& [draw, item] : {std::pair{0, "a"}, {49, "a"}, {50, "b"}, {79, "b"}, {80, "c"}, {99, "c"}})
    EXPECT_EQ(spawner.ItemFor(draw), item) << draw;
}

TEST_F(BoardInADay, SavedItemsComeBackInOrderWithoutTheUnknownOnes) {
  Resume({"R2B1L2", "R2Z9L9", "R2A1L3"});
  // The unknown id is dropped from the day's own list too, not just from the board.
  EXPECT_EQ(day->itemIdsOnScene, (Ids{"R2B1L2", "R2A1L3"}));
  EXPECT_TRUE(game.Shows("2/50"));
  game.Tap("Send");
  EXPECT_EQ(day->itemIdsOnScene, Ids{"R2B1L2"});
  EXPECT_TRUE(game.Shows("1/50"));
}

TEST_F(BoardInADay, ATapOnAnOpenBoxSpendsAUseAndThrowsFromTheBox) {
  Resume({});
  // The third box is the closed basket: its tap throws nothing.
  game.TapAt(Where("spawner_C"));
  EXPECT_EQ(day->itemIdsOnScene, Ids{});

  game.TapAt(Where("spawner_B"));
  ASSERT_EQ(day->itemIdsOnScene, Ids{"R2B1L1"});
  EXPECT_LT(glm::distance(Where(0), Where("spawner_B")), 100);
  EXPECT_EQ(Uses(1), kBoxUses - 1);
  EXPECT_TRUE(game.Shows("59") && game.Shows("1/50"));
  ASSERT_EQ(Reported("itemSpawned").size(), 1u);
  EXPECT_EQ(Reported("itemSpawned")[0].values["spawner"], "spawner_B");
}

TEST_F(BoardInADay, AHeldBoxRunsEmptyAndOnlyANewTapRefillsIt) {
  Resume({}, 3);
  const SpawnBox& box = *controller->spawnBoxes[0];
  const SpawnerUI& badge = *controller->spawnerUI[0];
  // Three seconds are more than the three uses need, so the box runs dry under the finger. The day
  // keeps running meanwhile; it takes a fresh tap to bring up the refill popup.
  game.Press(Where("spawner_A"));
  game.Wait(3);
  game.Release();
  EXPECT_EQ(day->itemIdsOnScene.size(), 3u);
  EXPECT_TRUE(badge.refillButton->IsActiveSelf() && box.disabledImage->Object().IsActiveSelf());
  EXPECT_TRUE(game.WaitForView<GameManager>().running());

  game.TapAt(Where("spawner_A"));
  game.Tap("RefillPopup/UseTicket");
  game.WaitUntil([&] { return badge.countText->GetText() == "20" && !game.Find("RefillPopup"); },
                 "the count-up");
  // A use spent while the badge counts up is not lost on it.
  game.TapAt(Where("spawner_A"));
  game.Wait(3);
  EXPECT_EQ(badge.countText->GetText(), "59");
  EXPECT_FALSE(badge.refillButton->IsActiveSelf() || box.disabledImage->Object().IsActiveSelf());
  EXPECT_EQ(box.enabledImage->color, kWhite);
}

TEST_F(BoardInADay, AFullBoardRefusesOnceAndKeepsTheUse) {
  // Two more throws fill the board from 48 to 50. The next is refused without costing a use, and
  // it buzzes once although the finger stays down.
  Resume(Ids(48, "R2A1L1"));
  game.Press(Where("spawner_A"));
  game.Wait(2);
  game.Release();
  EXPECT_TRUE(game.Shows("50/50"));
  EXPECT_EQ(Uses(0), kBoxUses - 2);
  EXPECT_EQ(Buzzes("Failure"), 1u);
}

TEST_F(BoardInADay, AMergeCanMakeTheOrderReadyAndUnmakeIt) {
  Resume({"R2A1L2", "R2A1L2", "R2A1L3"});
  LineUp();
  // A dragged item floats this far above the finger, so the finger must stop that much lower for
  // the item to meet its partner.
  const Vec2 lift(0, MergeArea::kDragLiftPixels);
  game.Drag(Where(0), Where(1) - lift);
  game.Wait(2);
  // The two level 2 items become one level 3, which joins the list after the item that was already
  // there.
  EXPECT_EQ(day->itemIdsOnScene, (Ids{"R2A1L3", "R2A1L3"}));
  EXPECT_TRUE(game.Shows("2/50") && game.Find("Send"));
  EXPECT_EQ(Reported("itemMerged").at(0).values["item"], "R2A1L3");
  EXPECT_EQ(Buzzes("Success"), 1u);

  LineUp();
  game.Drag(Where(0), Where(1) - lift);
  // No wait here: as soon as the merge begins both rolls are spoken for, so the order can no
  // longer be sent.
  EXPECT_TRUE(ItemAt(0).isMerging);
  EXPECT_FALSE(game.Find("Send"));
}

TEST_F(BoardInADay, EachLevelSellsForItsPriceAndASaleRechecksTheOrder) {
  Resume({"R2A1L1", "R2A1L2", "R2A1L3", "R2A1L4", "R2A1L5"});
  LineUp();
  const auto& strip = game.WaitForView<MergePathUI>();
  int level = 1, coins = kStartingCoins;
  // Each round sells the item at index 0, and the next level moves up into its place. The wallet
  // goes 100, 101, 103, 107, 112.
  for (const int price : {0, 1, 2, 4, 5}) {
    SCOPED_TRACE(level);
    game.TapAt(Where(0));
    game.Wait(0.3);
    EXPECT_LT(glm::distance(strip.indicator->ScreenRect().Center(),
                            strip.icons[level - 1]->Rectangle().ScreenRect().Center()),
              1);
    EXPECT_EQ(strip.priceText->GetText(), std::to_string(price));
    // A price of zero offers Discard in place of Sell; the two are not shown together.
    EXPECT_FALSE(game.Find(price > 0 ? "MergePathUI/Discard" : "MergePathUI/Sell"));
    game.Tap(price > 0 ? "MergePathUI/Sell" : "MergePathUI/Discard");
    game.Wait(1);
    EXPECT_FALSE(strip.isShown());
    EXPECT_EQ(game.Wallet("coins"), coins += price);
    EXPECT_EQ(int(day->itemIdsOnScene.size()), 5 - level);
    // The order needs the level 3 item, so Send stays after the first two rounds and is gone from
    // the third on. The increment comes last because the checks above need the current level.
    EXPECT_EQ(game.Find("Send") != nullptr, level++ < 3);
  }
}

TEST_F(BoardInADay, TheHubSetsThePickUpDelay) {
  Resume({"R2A1L1"});
  // The raised delay is longer than the one-second press, so the release still counts as a tap and
  // opens the strip instead of ending a pick-up.
  CustomEvents::Get().OnDelayUpdated.Raise(1500);
  game.Press(Where(0));
  game.Wait(1);
  game.Release();
  EXPECT_TRUE(game.WaitForView<MergePathUI>().isShown());
}

}  // namespace

}  // namespace Vorne::Testing

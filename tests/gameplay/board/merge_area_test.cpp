/*
 * Plays the real merge board through touches and checks what merges, what gets reported and where
 * items come to rest. Each test builds a Board, which puts the merge area into a scene and makes a
 * Driver its listener. The Driver updates the area once a frame, plays the merges it announces and
 * notes taps and box clicks as text in one shared list. Tests place items by id, let them settle,
 * touch them at projected screen points, and then read that list or the area's items.
 */
#include <gtest/gtest.h>

#include "content/board/board_layout.h"
#include "content/board/board_scene.h"
#include "content/board/item_templates.h"
#include "content/models/item_models.h"
#include "gameplay/board/merge_sequence.h"
#include "gameplay/day/game_manager.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

using namespace Client;
using Ids = std::vector<std::string>;

namespace {

// The heights are 2 and about 2.33 times the width, so the same board point projects differently
// on the two screens.
constexpr glm::ivec2 kShortScreen{1080, 2160}, kTallScreen{1080, 2520};

// Drives the board as the day loop does, and notes what it reports.
struct Driver final : Component, MergeAreaListener {
  // The area moves on only through this call. Disabling the driver therefore freezes it, which one
  // test uses to let a touch end unnoticed.
  void Update() override { parts.mergeArea->onUpdate(); }
  void onMerge(MergeItem& item0, MergeItem& item1, const ItemTemplate& targetItem, Vec3 pos) override {
    PlayMerge(*parts.mergeArea, *parts.mergeEffect, item0, item1, targetItem, pos);
  }
  // A repeat from a held box gets the suffix " again", so the list tells it apart from the first
  // click.
  void onSpawnButtonClick(const std::string& buttonName, Vec3, bool consecutive) override {
    reports.push_back(buttonName + (consecutive ? " again" : ""));
  }
  void onItemClick(MergeItem& item) override { reports.push_back(item.mergeObject.type); }

  BoardParts parts;
  Ids reports;
};

// The real board and items, without a day loop.
class Board : public EngineHarness {
 public:
  // The current day must exist before the board is used, because the ids of the items on the scene
  // are recorded in it. The item list has to be set before any Put, which looks its prefab up
  // there.
  explicit Board(glm::ivec2 screen = kShortScreen, uint64_t seed = 1)
      : EngineHarness({.engine = {.seed = seed, .undrawnSize = screen}}) {
    GameManager::currentDayData() = std::make_shared<Day>();
    World::Get().Scene().Instantiate([this](SceneObject& scene) {
      const BoardParts parts = BuildBoard(scene);
      driver = scene.Add<Driver>();
      driver->parts = parts;
      area = parts.mergeArea;
    });
    area->setItemList(ItemList());
    area->setListener(driver.Get());
    // The touch tests depend on this delay: a nearly still touch of 0.3 s stays a tap, while one
    // of 0.7 s outlasts it and lifts the item.
    area->pickupDelay = 0.4f;
    Step();
  }

  Handle<MergeItem> Put(const std::string& id, Vec3 at) {
    return area->spawnItemInitial(area->getItemPrefByType(id), at);
  }
  // Takes a point in the container's own space, the same space in which Put places items and At
  // reads them.
  Vec2 OnScreen(Vec3 point) const {
    return area->camera->WorldToScreenPoint(area->container->TransformPoint(point));
  }
  // Leaves the finger down.
  void Carry(const MergeItem& item, Vec3 to) {
    Press(OnScreen(item.Object().localPosition));
    // A held item hangs above the finger by the lift, so the finger aims that much lower for the
    // item itself to arrive at `to`.
    MoveTo(OnScreen(to) - Vec2(0, MergeArea::kDragLiftPixels), 0.3);
  }
  void Drop(const MergeItem& item, Vec3 at) {
    Carry(item, at);
    Release();
    // Long enough for a merge started by the release to finish, so the caller can read its result
    // straight away.
    Wait(0.2);
  }
  void Settle() {
    const auto rests = [](const Handle<MergeItem>& item) {
      return !item->IsFlying() && item->rb->IsSleeping();
    };
    // One frame passes first. Otherwise an item that was asleep before the latest change could
    // satisfy the wait at once.
    Step();
    WaitUntil([&] { return std::all_of(area->itemsOnScene().begin(), area->itemsOnScene().end(), rests); },
              "every item to come to rest");
  }
  // Also holds the day's record to the board.
  Ids Items() const {
    Ids ids;
    for (const auto& item : area->itemsOnScene()) ids.push_back(item->mergeObject.type);
    const Ids& recorded = GameManager::currentDayData()->itemIdsOnScene;
    // The order may differ between the two lists, but duplicates must match in number.
    EXPECT_TRUE(std::is_permutation(ids.begin(), ids.end(), recorded.begin(), recorded.end()));
    return ids;
  }

  Handle<Driver> driver;
  Handle<MergeArea> area;
};

Vec3 At(const Handle<MergeItem>& item) { return item->Object().localPosition; }
// Height is left out, so an item held in the air still counts as being over a point.
float Apart(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
// In degrees. Turning about the vertical axis does not count as tilt.
float Tilt(const MergeItem& item) { return AngleBetween(item.Object().localRotation * kUp, kUp); }
// Judges the item's centre only; the height check catches one that fell through the tray.
bool IsOnTray(Vec3 at) {
  return std::abs(at.x) < BoardLayout::kTrayHalfSize.x && std::abs(at.z) < BoardLayout::kTrayHalfSize.y &&
         at.y > 0;
}

TEST(MergeArea, AShortTouchIsATapAndALongOneLiftsTheItem) {
  Board board;
  const auto item = board.Put("R2C3L2", {1, 1, -2});
  board.Settle();
  const Vec2 finger = board.OnScreen(At(item));
  board.Press(finger);
  board.MoveTo(finger + Vec2(9, 0), 0.3);
  board.Release();
  EXPECT_EQ(board.driver->reports, Ids{"R2C3L2"});
  EXPECT_FALSE(item->rb->isKinematic);

  board.Press(finger);
  board.Wait(0.7);
  // A held item hangs at height 2, against less than 1 at rest, and appears 200 pixels above the
  // finger.
  EXPECT_NEAR(At(item).y, 2, 1e-3);
  EXPECT_LT(glm::distance(board.OnScreen(At(item)), finger + Vec2(0, 200)), 1);
  board.Release();
  board.Settle();
  EXPECT_LT(At(item).y, 1);
  // Still only the report from the first touch: lifting and putting down is not a tap.
  EXPECT_EQ(board.driver->reports.size(), 1u);
}

TEST(MergeArea, AReleaseOverAPartnerMergesWhereItWasDroppedAtEveryAspect) {
  for (const glm::ivec2 screen : {kShortScreen, kTallScreen}) {
    Board board(screen);
    const auto item = board.Put("R2B2L3", {-3, 1, -4}), partner = board.Put("R2B2L3", {2, 1, 3});
    board.Settle();
    // The offset of 0.9 separates the drop point from the partner's place, so a merge at the
    // partner's centre would fail the 0.01 checks below.
    const Vec3 beside = At(partner) + Vec3(0.9f, 0, 0);
    board.Carry(*item, beside);
    board.Release();
    EXPECT_LT(Apart(board.Find("Twirl")->Position(), board.area->container->TransformPoint(beside)), 0.01f);
    board.Wait(0.2);
    ASSERT_EQ(board.Items(), Ids{"R2B2L4"});
    const SceneObject& result = board.area->itemsOnScene()[0]->Object();
    EXPECT_LT(Apart(result.localPosition, beside), 0.01f);
    EXPECT_LT(Apart(board.Find("MergeBurst")->Position(), result.Position()), 0.01f);
    board.Wait(1);
    EXPECT_FALSE(board.Find("Twirl") || board.Find("MergeBurst"));
  }
}

TEST(MergeArea, OnlyTwoOfAKindBelowTheTopLevelMerge) {
  // In turn: two kinds at the same level, two levels of one kind, and two equal items at the top
  // level.
  for (const Ids& pair : {Ids{"R2A1L1", "R2A2L1"}, Ids{"R2A1L1", "R2A1L2"}, Ids{"R2A1L5", "R2A1L5"}}) {
    Board board;
    const auto item = board.Put(pair[0], {-3, 1, 0}), other = board.Put(pair[1], {3, 1, 0});
    board.Settle();
    board.Drop(*item, At(other));
    EXPECT_EQ(board.Items(), pair);
    // A refused item must go back to ordinary physics, neither held in place nor passing through
    // others.
    EXPECT_FALSE(item->rb->isKinematic || item->col->isTrigger);
  }
}

TEST(MergeArea, OnlyTheDraggedItemsRulesCount) {
  Board board;
  ItemListSO list = ItemList();
  // Gives the first item, R2A1L1, a single rule: with R2A1L2 it becomes R2C1L1. The rule stands on
  // one side only, so dragging the ball onto the rice does nothing, while dragging the rice onto
  // the ball merges them.
  list.items[0].mergeObject.mergePathList = {{.mergableItemType = "R2A1L2", .targetItem = "R2C1L1"}};
  board.area->setItemList(list);
  const auto rice = board.Put("R2A1L1", {-3, 1, 0}), ball = board.Put("R2A1L2", {3, 1, 0});
  board.Settle();
  board.Drop(*ball, At(rice) + kRight);
  ASSERT_EQ(board.Items().size(), 2u);
  board.Settle();
  board.Drop(*rice, At(ball));
  EXPECT_EQ(board.Items(), Ids{"R2C1L1"});

  EXPECT_THROW(board.area->getItemPrefByType("R2D1L1"), Exception);
  // A second entry with the same type makes the list ambiguous and has to be refused.
  list.items.push_back(list.items[0]);
  EXPECT_THROW(board.area->setItemList(list), ArgumentException);
}

TEST(MergeArea, TheItemInSightIsPickedFromAHeap) {
  Board board;
  // A cookie shows through the hole of the doughnut above it.
  for (const auto& [id, height] : {std::pair{"R2C3L1", 0.2f}, {"R2C3L3", 1.1f}, {"R2C3L2", 0.6f}})
    board.Put(id, {0, height, 0})->rb->isKinematic = true;
  // The items hang at heights 0.2, 0.6 and 1.1, added out of order. The centre tap passes through
  // the hole of the top one and meets the middle one; the tap 0.45 to the side meets the ring.
  board.TapAt(board.OnScreen({0, 0, 0}));
  board.TapAt(board.OnScreen({0.45f, 0, 0}));
  EXPECT_EQ(board.driver->reports, (Ids{"R2C3L2", "R2C3L3"}));
}

TEST(MergeArea, ANearMissStillPicks) {
  Board board;
  const auto cookie = board.Put("R2C3L2", {3, 1, 3});
  board.Settle();
  float edge = 0;
  // Finds how far the hull reaches to the left of the item's centre, so that the taps can be
  // measured from its edge: 0.4 beyond it misses, 0.12 still picks.
  for (const Vec3 point : ItemModel("R2C3L2").hull) edge = glm::max(edge, -point.x);
  board.TapAt(board.OnScreen(At(cookie) - (edge + 0.4f) * kRight));
  EXPECT_EQ(board.driver->reports, Ids{});
  board.TapAt(board.OnScreen(At(cookie) - (edge + 0.12f) * kRight));
  EXPECT_EQ(board.driver->reports, Ids{"R2C3L2"});
}

TEST(MergeArea, ADragStopsAtTheBordersAndPassesOverTallItems) {
  Board board;
  const auto item = board.Put("R2A2L5", {-4, 1, -5}), cake = board.Put("R2C2L5", {0, 1, 0});
  board.Settle();
  const Vec3 cakeBefore = At(cake);
  board.Carry(*item, {-4, 0, -3});
  // The lift is not taken off here as Carry does, so the item is sent even further than this point
  // and must stop at the border, x 4.6 and z 6.4.
  board.MoveTo(board.OnScreen({5.9f, 0, 6}), 1);
  EXPECT_LT(Apart(At(item), {4.6f, 0, 6.4f}), 1e-3);
  EXPECT_LT(Apart(At(cake), cakeBefore), 0.01f);
}

TEST(MergeArea, TheItemsOfARunningMergeAreOutOfReach) {
  Board board;
  const auto item = board.Put("R2A1L3", {-3, 1, 0}), partner = board.Put("R2A1L3", {3, 1, 0});
  board.Settle();
  // Each item on the board answers for one id asked: three R2A1L3 are wanted but two lie there, so
  // two come back, and the absent R2A1L4 is left out.
  EXPECT_EQ(board.area->checkItemsIfExist({"R2A1L3", "R2A1L4", "R2A1L3", "R2A1L3"}),
            (Ids{"R2A1L3", "R2A1L3"}));
  const Vec2 spot = board.OnScreen(At(partner));
  board.Carry(*item, At(partner));
  board.Release();
  // From the release until the merge ends, neither item can be found, removed or tapped, yet the
  // merge still yields its result.
  EXPECT_EQ(board.area->checkItemsIfExist({"R2A1L3"}), Ids{});
  board.area->RemoveItemByType("R2A1L3");
  board.TapAt(spot);
  board.Wait(0.2);
  EXPECT_EQ(board.driver->reports, Ids{});
  EXPECT_EQ(board.Items(), Ids{"R2A1L4"});
}

TEST(MergeArea, AHoldEndsWhenItsItemLeavesOrItsTouchEndsUnseen) {
  Board board;
  const auto first = board.Put("R2A1L3", {-3, 1, 0}), second = board.Put("R2A1L4", {3, 1, 0});
  board.Settle();
  board.Carry(*first, {0, 0, 4});
  // Removes the item while the finger holds it. The next drag must then work with the other item
  // as if no hold were left.
  board.area->RemoveItemByType("R2A1L3");
  board.Drop(*second, {0, 0, 0});
  EXPECT_EQ(board.Items(), Ids{"R2A1L4"});

  board.Settle();
  board.Carry(*second, {0, 0, -4});
  // With the driver off, the area does not see the release. On its next update it must notice that
  // the touch is gone and let the item fall.
  board.driver->SetEnabled(false);
  board.Release();
  board.driver->SetEnabled(true);
  board.Settle();
  EXPECT_LT(At(second).y, 1);
}

TEST(MergeArea, AThrownItemCanBeCaughtOnlyOverTheBoard) {
  Board board;
  const Handle<MergeItem> item =
      board.area->spawnItemNew(board.area->getItemPrefByType("R2B3L1"), {5.5f, 0, -8}, {0, 1, 0});
  // The item has just left its start at x 5.5, outside the borders, so this tap must not stop its
  // flight.
  board.TapAt(board.OnScreen(At(item)));
  EXPECT_TRUE(item->IsFlying());
  board.Wait(0.5);
  const Vec3 caught = At(item);
  board.TapAt(board.OnScreen(caught));
  board.Settle();
  EXPECT_TRUE(item->isActive);
  // A catch cuts the flight short, and the item must still end up at full size.
  EXPECT_EQ(item->Object().localScale, Vec3(1));
  EXPECT_LT(Apart(At(item), caught), 1);
}

TEST(MergeArea, AHeldBoxRepeatsEveryFrameAfterItsDelayUntilThePause) {
  Board board(kTallScreen);
  const Ids& reports = board.driver->reports;
  board.Press(board.OnScreen({3.28f, 0, -8.76f}));
  board.Wait(1.4);
  EXPECT_EQ(reports, Ids{"spawner_C"});
  // The first repeat falls between 1.4 and about 1.55 s. Two more frames add one each, making four
  // reports, and the pause ends the hold although the finger never left.
  board.WaitUntil([&] { return reports.size() > 1; }, "a repeat", 0.15);
  board.StepFrames(2);
  board.engine->SetPaused(true);
  board.engine->SetPaused(false);
  board.Wait(1);
  EXPECT_EQ(reports, (Ids{"spawner_C", "spawner_C again", "spawner_C again", "spawner_C again"}));
}

TEST(MergeArea, AnUprightItemIsSetBackAndRightsItself) {
  Board board;
  const auto cup = board.Put("R2B2L3", {0, 1, 0});
  cup->Object().localRotation = Euler({0, 0, 120});
  // Called directly, before physics can act: the tilt of 120 degrees is cut to 50 at once, and the
  // rest is righted while settling.
  cup->onUpdate();
  EXPECT_NEAR(Tilt(*cup), 50, 0.1f);
  board.Settle();
  EXPECT_LT(Tilt(*cup), 5);
}

TEST(MergeArea, AMergeNudgesItsNeighboursAndLeavesTheRestAlone) {
  Board board;
  const auto near = board.Put("R2A1L5", {2, 1, 0}), far = board.Put("R2A1L5", {0, 1, 5.5f});
  board.Settle();
  const Vec3 farBefore = At(far);
  board.area->spawnItemMerge(board.area->getItemPrefByType("R2A1L2"), {0, 2, 0});
  board.Settle();
  EXPECT_GT(At(near).x, 2.15f);
  EXPECT_LT(At(near).x, 3);
  EXPECT_LT(Apart(At(far), farBefore), 0.01f);
}

TEST(MergeArea, FiftyItemsStayOnTheTrayComeToRestAndStillMerge) {
  for (const uint64_t seed : {1, 2}) {
    Board board(kTallScreen, seed);
    Ids ids = ItemIds();
    ids.insert(ids.end(), 5, "R2C2L4");
    for (const std::string& id : ids) {
      // Either thrown one a frame, as by a held box, or all squeezed into one corner.
      if (seed == 1) {
        board.area->spawnItemNew(board.area->getItemPrefByType(id), {0, 0, -8.76f});
        board.Step();
      } else {
        board.Put(id, {4.5f, 1, 6.5f});
      }
    }
    board.Settle();
    for (const auto& item : board.area->itemsOnScene())
      EXPECT_TRUE(IsOnTray(At(item))) << item->mergeObject.type;
    EXPECT_EQ(board.Items(), ids);

    // The partner is taken before the new item is put down, so back() is the last of the five
    // R2C2L4 added above. Their merge gives a second R2C2L5 beside the one from the full list of
    // ids.
    const auto partner = board.area->itemsOnScene().back(), item = board.Put("R2C2L4", {-4, 4, -6});
    board.Drop(*item, At(partner));
    EXPECT_EQ(board.area->checkItemsIfExist({"R2C2L5", "R2C2L5"}).size(), 2u);
  }
}

TEST(MergeArea, ASnapshotRestoresEveryPose) {
  Board board;
  board.Put("R2A2L2", {1, 2, 3})->Object().localRotation = Euler({20, 130, -40});
  const MergeAreaData data = board.area->getMergeAreaData();
  board.area->clearItems();
  // Clearing the board leaves the day's record as it was.
  EXPECT_EQ(GameManager::currentDayData()->itemIdsOnScene, Ids{"R2A2L2"});
  board.area->setMergeAreaData(data);
  ASSERT_EQ(board.area->getCurrentItemCount(), 1);
  const SceneObject& restored = board.area->itemsOnScene()[0]->Object();
  EXPECT_EQ(restored.localPosition, Vec3(1, 2, 3));
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(restored.localRotation, Euler({20, 130, -40}))), 1, 1e-4);
}

}  // namespace

}  // namespace Vorne::Testing

/*
 * Photographs a crowded late board and the merge path of one item. The day's state is edited
 * before it is resumed, which fills the board without playing.
 */
#include "content/models/item_models.h"
#include "gameplay/board/merge_area.h"
#include "gameplay/day/order_creator.h"
#include "support/saved_day.h"
#include "tour.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

const TourArea area("board", [](Tour& tour) {
  constexpr int kLateDay = 55;
  tour.LaunchToMenu(kLateDay);
  const DayRef day = OrderCreator().GetCurrentDayInfo(kLateDay);
  day->currentOrderIndex = 5;
  day->itemIdsOnScene = ItemIds();
  day->itemIdsOnScene.insert(day->itemIdsOnScene.end(), {"R2A1L2", "R2A2L1", "R2B3L1", "R2C1L2", "R2A1L4"});
  ResumeDay(tour, *day);
  tour.Shoot("FullBoard", 3);

  const auto& board = tour.WaitForView<MergeArea>();
  // Turns the last item's place in the world into a point on the screen, once the items have
  // settled.
  tour.TapAt(board.camera->WorldToScreenPoint(board.itemsOnScene().back()->Object().Position()));
  tour.Shoot("MergePathUI");
});

}  // namespace

}  // namespace Vorne::Testing

/*
 * Plays the tutorial day and part of a late one, taking pictures on the way. Player acts on the
 * same Tour that takes them, so each shows what the last move led to.
 */
#include "support/player.h"
#include "tour.h"

namespace Vorne::Testing {

namespace {

const TourArea firstDay("day", [](Tour& tour) {
  Player player(tour);
  tour.LaunchToFirstDay();
  tour.Shoot("FtueStep1", 1.2);
  tour.Shoot("FtueOverlay", 0);
  player.TapBox(0);
  tour.Shoot("FtueStep2", 2);
  player.MakeOrderReady();
  tour.Shoot("FtueStep3", 1.5);
  player.CompleteDay();
  tour.Shoot("DayCompletedPopup", 1);
});

// A late day has three boxes and long orders.
const TourArea lateDay("day", [](Tour& tour) {
  Player player(tour);
  tour.LaunchToMenu(52);
  // The sight is read only after IsAtTheBoard has answered yes, and the check must exist.
  const auto halfwayThroughACombo = [&] {
    const auto sight = DaySight::Look();
    const auto* check = tour.Find("OrderUI/Check");
    return player.IsAtTheBoard() && sight->likes > 1 && check && !sight->canSend;
  };
  player.PlayUntil(halfwayThroughACombo, "an order that is partly ready", 3000);
  tour.Shoot("GameplayScreen");
  player.MakeOrderReady();
  tour.Shoot("HeaderOverlay");
});

}  // namespace

}  // namespace Vorne::Testing

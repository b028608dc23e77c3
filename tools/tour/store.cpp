/*
 * Photographs the shop, with one purchase made on the way, and the popup that offers a refill when
 * a box has run dry.
 */
#include "kit/backend/economy_nakama_system.h"
#include "platform/ui/rect_transform.h"
#include "support/player.h"
#include "tour.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

const TourArea store("store", [](Tour& tour) {
  tour.LaunchToMenu(4);
  tour.OpenPage(PanelType::InventoryPanel);
  tour.Shoot("InventoryPanel");
  tour.Tap("CoinItem2/Buy");
  tour.Shoot("PurchaseSheet");
  tour.Tap("PurchaseSheet/Buy");
  tour.Wait(1);
  const Vec2 pack = tour.WaitFor("CoinItem1").Rectangle().ScreenRect().Center();
  // Dragging by the pack itself scrolls the page.
  tour.Drag(pack, pack + Vec2(0, 700));
  tour.Shoot("CoinPacks", 1.5);
});

const TourArea refill("store", [](Tour& tour) {
  tour.LaunchToMenu(4);
  // Uses up the stock before the day begins, so that the tap on the box brings the popup.
  tour.Consume({{"spawner_A", 60}});
  tour.PlayDay();
  tour.Wait(1);
  Player(tour).TapBox(0);
  tour.WaitFor("RefillPopup");
  tour.Shoot("RefillPopup");
  tour.Tap("RefillPopup/WatchAd");
  tour.Shoot("VideoSheet", 1.4);
});

}  // namespace

}  // namespace Vorne::Testing

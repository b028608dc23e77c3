/*
 * Takes the day's orders one by one: it shows an order on the panel and the board, pays for it
 * when the panel reports the delivery, then loads the next, until none is left and the day
 * completes. Progress lives in day_, which is also what gets saved, while the combo and its timer
 * live only here.
 */
#include "gameplay/day/order_controller.h"

#include <cmath>

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/board/merge_area_controller.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/day/order_panel_ui.h"
#include "gameplay/tutorial/ftue_system.h"

namespace Vorne::Client {

namespace {

constexpr int kHighestCombo = 3;

}  // namespace

OrderController::OrderController(GameManager& manager, OrderPanelUI& panel, MergeAreaController& board)
    : game(manager), orderPanel(panel), mergeAreaController(board), day_(GameManager::currentDayData()) {
  // Both callbacks hold this, so the controller must outlive any call the board or panel makes
  // through them.
  board.onOrderReady = [this](std::vector<std::string> readyItems) { onOrderReady(std::move(readyItems)); };
  panel.onOrderDeliveredListener = [this] { onOrderDeliver(); };
}

void OrderController::onUpdate(float deltaTime) {
  if (!currentOrder || comboCount <= 0) return orderPanel.updateOderTimePercent(-1, -1);

  timeLeft -= deltaTime;
  orderPanel.updateOderTimePercent(timeLeft / float(currentOrder->comboTime), int(std::ceil(timeLeft)));
  // Exactly 0 still keeps the combo; only a time below it ends the combo.
  if (timeLeft >= 0) return;
  comboCount = 0;
  orderPanel.setLike(1);
  orderPanel.setReward(Prize());
}

void OrderController::loadCurrentOrder(int position) {
  if (position < int(day_->orders.size())) return setOrder(day_->orders[position]);
  // A day resumed after its last order comes here with no current order and completes at once.
  if (std::exchange(currentOrder, nullptr)) orderPanel.setReadyItems({});
  orderPanel.updateOderTimePercent(-1, -1);
  game.onDayComplete();
}

void OrderController::setOrder(const Order& order) {
  // Points into day_->orders, so its elements must stay in place while the order is current.
  currentOrder = &order;
  orderPanel.setOrder(order);
  orderPanel.setReward(Prize());
  orderPanel.updateOrderText(day_->currentOrderIndex + 1, int(day_->orders.size()));
  mergeAreaController.setOrder(order);
  if (comboCount > 0) {
    // Time left from the order before is not carried over.
    timeLeft = float(order.comboTime);
  } else {
    orderPanel.updateOderTimePercent(-1, -1);
    orderPanel.setLike(1);
  }
}

void OrderController::onOrderReady(std::vector<std::string> readyItems) {
  if (currentOrder) orderPanel.setReadyItems(std::move(readyItems));
}

void OrderController::onOrderDeliver() {
  if (!currentOrder) return;
  // Runs before the index moves on, since it still reads currentOrder and reports this order's
  // number.
  const int rewards = deliverOrder();
  mergeAreaController.deliverCurrentOrder();
  ++day_->currentOrderIndex;
  // The day is saved with the order's coins, so it must already show the order delivered.
  game.commitOrderPrize(rewards);
  loadCurrentOrder(day_->currentOrderIndex);
}

int OrderController::deliverOrder() {
  const int rewards = Prize();
  day_->totalDayReward += rewards;
  // Uses the combo from before this delivery: starting at 0, deliveries in time earn 1, 2, 3, 4
  // and then 4 likes each, as kHighestCombo caps the count at 3.
  day_->likesObtained += comboCount + 1;

  const bool isCombo = comboCount > 0;
  comboCount = std::min(kHighestCombo, comboCount + 1);
  orderPanel.setLike(comboCount + 1);

  const GameCoordinator& coordinator = GameCoordinator::Instance();
  coordinator.audioSystem->Play(SoundType::OrderSentSFX);
  if (!coordinator.FtueSystem()->IsFtueFinished()) coordinator.FtueSystem()->NextStep();
  coordinator.analytics->OrderCompleted(std::to_string(day_->dayNumber), day_->currentOrderIndex + 1, isCombo,
                                        isCombo ? timeLeft : 0, comboCount, currentOrder->ItemsIDs);
  return rewards;
}

}  // namespace Vorne::Client

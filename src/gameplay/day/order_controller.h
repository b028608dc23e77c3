#pragma once

#include "gameplay/day/day.h"
#include "gameplay/day/i_updateble.h"

namespace Vorne::Client {

class GameManager;
class MergeAreaController;
class OrderPanelUI;

// Shows the day's orders one by one and pays for them. Each delivery within the combo time raises the
// multiplier of the next.
class OrderController final : public IUpdateble {
 public:
  OrderController(GameManager& manager, OrderPanelUI& panel, MergeAreaController& board);

  void onUpdate(float deltaTime) override;
  // A position past the last order completes the day.
  void loadCurrentOrder(int position);
  void setOrder(const Order& order);
  void onOrderReady(std::vector<std::string> readyItems);
  // Pays for the order and shows the next, or completes the day.
  void onOrderDeliver();

 private:
  // Counts the order into the day and the combo. Answers its coins.
  int deliverOrder();

  int Prize() const { return currentOrder->TotalRewards * (comboCount + 1); }

  GameManager& game;
  OrderPanelUI& orderPanel;
  MergeAreaController& mergeAreaController;
  const DayRef day_;
  // One of the day's orders; null once all are delivered.
  const Order* currentOrder = nullptr;
  float timeLeft = 0;
  int comboCount = 0;
};

}  // namespace Vorne::Client

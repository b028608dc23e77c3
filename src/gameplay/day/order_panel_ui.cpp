/*
 * Drives the order panel: it rebuilds the order view for each new order, passes prize and
 * readiness on to it, and sends its clicks to the game or to the delivery listener. `setOrder`
 * must come before `setReadyItems` and `setReward`, which work on the view it creates. The combo
 * sound handle is shared by the timer update, the delivery click and `OnDisable`.
 */
#include "gameplay/day/order_panel_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/startup/audio_system.h"
#include "frame/startup/data_system.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/day/game_manager.h"
#include "gameplay/tutorial/ftue_system.h"

namespace Vorne::Client {

namespace {

constexpr int kTimerSoundSecondsLeft = 6;

}  // namespace

void OrderPanelUI::init(GameManager& g) {
  game = g;
  dayText->SetText(fmt::format("DAY {}", g.currentDay));
}

void OrderPanelUI::setOrder(const Order& order) {
  // The previous order's view goes first, so the panel holds one order at a time.
  content->DestroyChildren();
  currentOrderUI = content->Instantiate(orderUIPref, "OrderUI").Get<OrderUI>();
  currentOrderUI->setPrize(order.TotalRewards);
  for (const Item& item : order.items)
    currentOrderUI->addItem(item.id, GameCoordinator::Instance().dataSystem->GetItemIcon(item.id));
  currentOrderUI->onDeliverClickListener = [this] { onDeliverOrderClick(); };
  currentOrderUI->onItemClickListener = [this](const std::string& item) { onItemClick(item); };
  // An index past the end shows the last sprite: with four sprites, customer 5 gets sprite 3.
  currentOrderUI->setImage(
      customerSprites[std::clamp(order.customerImage, 0, int(customerSprites.size()) - 1)]);
}

void OrderPanelUI::updateOrderText(int current, int total) {
  orderCountText->SetText(fmt::format("{0}/{1}", current, total));
}

void OrderPanelUI::updateOderTimePercent(float percent, int timeLeft) {
  comboUI->SetActive(percent > 0);
  comboProgressTime->SetText(std::to_string(timeLeft));
  // Several updates may carry the same whole second; the playing check keeps them from starting
  // the sound again.
  if (timeLeft == kTimerSoundSecondsLeft && !IsTimerSoundPlaying())
    timerSoundSource = GameCoordinator::Instance().audioSystem->Play(SoundType::ComboTimerSFX);
  if (percent > 0) comboProgressBar->fillAmount = percent;
}

void OrderPanelUI::setReadyItems(std::vector<std::string> readyItems) {
  currentOrderUI->setReadyItems(std::move(readyItems));
}

void OrderPanelUI::setLike(int like) { likePanel->setLike(like); }

void OrderPanelUI::setReward(int reward) { currentOrderUI->setPrize(reward); }

void OrderPanelUI::onDeliverOrderClick() {
  // Silences the countdown of the delivered order before the listener runs. The listener must be
  // set, since calling an empty `std::function` throws.
  StopTimerSound();
  onOrderDeliveredListener();
}

void OrderPanelUI::onItemClick(const std::string& item) { game->showMergePath(item, false); }

void OrderPanelUI::onSettings() {
  // The settings stay closed until the tutorial is finished.
  if (GameCoordinator::Instance().FtueSystem()->IsFtueFinished()) game->showSettings();
}

void OrderPanelUI::StopTimerSound() {
  if (IsTimerSoundPlaying()) timerSoundSource->Stop();
}

}  // namespace Vorne::Client

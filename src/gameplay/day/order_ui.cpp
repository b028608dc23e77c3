/*
 * Shows one order as a row of item slots, marks the slots whose items are ready and offers the
 * send button once the order is complete.
 */
#include "gameplay/day/order_ui.h"

#include <algorithm>

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

void OrderUI::setPrize(int prize) { prizeText->SetText(std::to_string(prize)); }

void OrderUI::addItem(const std::string& item, SpriteRef sprite) {
  SceneObject& slot = container->Instantiate(orderItemPref, "ItemUI");
  itemList.emplace_back(slot.Get<ItemUI>())->set(item, std::move(sprite));
  slot.Get<Button>()->onClick.Add([this, item] { onItemClick(item); });
}

void OrderUI::setReadyItems(std::vector<std::string> readyItems) {
  // Compares counts only, so the list must hold nothing but items of this order.
  setReady(readyItems.size() == itemList.size());
  for (const auto& slot : itemList) {
    slot->resetUI();
    const auto entry = std::ranges::find(readyItems, slot->id);
    if (entry == readyItems.end()) continue;
    slot->setReady();
    // Each entry is used up by one slot: with two slots of the same id and one entry, only the
    // first is marked.
    readyItems.erase(entry);
  }
}

void OrderUI::setReady(bool ready) {
  // Sounds only on the change to ready, so repeated updates stay quiet.
  if (ready && !isReady) GameCoordinator::Instance().audioSystem->Play(SoundType::OrderReadySFX);
  isReady = ready;
  sendButton->SetActive(ready);
}

void OrderUI::setImage(SpriteRef sprite) { customerImage->sprite = std::move(sprite); }

void OrderUI::onClick() {
  if (isReady) onDeliverClickListener();
}

void OrderUI::onItemClick(const std::string& itemID) { onItemClickListener(itemID); }

}  // namespace Vorne::Client

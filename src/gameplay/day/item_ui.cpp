/*
 * Fills one item's slot and switches its marks on; only resetUI switches them off.
 */
#include "gameplay/day/item_ui.h"

namespace Vorne::Client {

void ItemUI::set(std::string itemId, SpriteRef sprite) {
  id = std::move(itemId);
  // Reads sprite before the next line moves it away.
  icon->SetEnabled(sprite != nullptr);
  icon->sprite = std::move(sprite);
}

void ItemUI::setReady() {
  checkMark->SetActive(true);
  readyBg->SetActive(true);
}

void ItemUI::select() { selectedBg->SetActive(true); }

void ItemUI::resetUI() {
  for (const auto& mark : {checkMark, readyBg, selectedBg}) mark->SetActive(false);
}

}  // namespace Vorne::Client

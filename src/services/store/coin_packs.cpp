/*
 * Pairs packs with slots by index: with five slots and three packs, slots 0 to 2 are filled and 3
 * and 4 hidden.
 */
#include "services/store/coin_packs.h"

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

void CoinPacks::Set(Catalogue::Items items) {
  CoinsPacks = std::move(items);
  for (size_t i = 0; i < coinItems.size(); ++i) {
    coinItems[i]->Object().SetActive(i < CoinsPacks.size());
    if (i < CoinsPacks.size()) coinItems[i]->Set(CoinsPacks[i]);
  }
}

bool CoinPacks::LacksPrices() const {
  // Hidden slots are left out, since their text may be from an earlier list.
  for (size_t i = 0; i < coinItems.size() && i < CoinsPacks.size(); ++i)
    if (coinItems[i]->price->GetText() == Catalogue::kUnknownPrice) return true;
  return false;
}

}  // namespace Vorne::Client

/*
 * Keeps one view per offer id, so that a new list updates the views in place instead of rebuilding
 * them, until the block is enabled again and starts empty.
 */
#include "services/store/offer_packs.h"

#include <algorithm>

#include "platform/ui/layout.h"

namespace Vorne::Client {

void OfferItem::Set(Roz::StoreItemRef item) {
  title->SetText(item->Name());
  ProductView::Set(std::move(item));
}

void OfferPacks::OnEnable() {
  _currentOffers.clear();
  holder->DestroyChildren();
}

void OfferPacks::Populate(const Catalogue::Items& items) {
  std::erase_if(_currentOffers, [&](const auto& shown) {
    const bool withdrawn =
        std::ranges::none_of(items, [&](const auto& item) { return item->Id == shown.first; });
    if (withdrawn) shown.second->Object().Destroy();
    return withdrawn;
  });

  constexpr float kWidth = 1250;
  float height = kHeadingHeight;
  for (const auto& item : items) {
    // A new id gets an empty handle here, which the next line fills.
    Handle<OfferItem>& offer = _currentOffers[item->Id];
    if (!offer) offer = holder->Instantiate(offerTemplate, "OfferItem").Get<OfferItem>();
    offer->Set(item);
    height += offer->Object().Rectangle().SizeDelta().y;
  }
  // Two offers of 300 give 164 + 600 = 764 here, and 864 for the parent.
  container->SetSizeDelta({kWidth, height});
  Object().Parent()->Get<LayoutElement>()->SetPreferredSize({-1, height + kMargin});
}

}  // namespace Vorne::Client

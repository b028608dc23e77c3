/*
 * Shows an app-store product's localized price and coin amount, and passes a tap on its buy button
 * to the in-app purchase system with the SKU of the item set last.
 */
#include "services/store/product_view.h"

#include "frame/startup/game_coordinator.h"
#include "services/store/catalogue.h"
#include "services/store/iap_system.h"

namespace Vorne::Client {

void ProductView::Set(Roz::StoreItemRef item) {
  item_ = std::move(item);
  price->SetText(GameCoordinator::Instance().IAPSystem->GetProductLocalizedPrice(Catalogue::Sku(*item_)));
  amount->SetText(std::to_string(Catalogue::CoinReward(*item_)));
}

void ProductView::OnEnable() {
  WhileEnabled(buybutton->onClick, [this] {
    // A tap before the first Set finds no item and buys nothing.
    if (item_) OnBuyButtonClicked(Catalogue::Sku(*item_));
  });
}

void ProductView::OnBuyButtonClicked(const std::string& sku) {
  GameCoordinator::Instance().IAPSystem->BuyProductByID(sku, "InventoryPanel");
}

}  // namespace Vorne::Client

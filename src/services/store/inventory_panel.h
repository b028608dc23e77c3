#pragma once

#include "frame/menu/coin_counter.h"
#include "frame/ui/views.h"
#include "services/store/coin_packs.h"
#include "services/store/offer_packs.h"
#include "services/store/refill_ticket_item.h"

namespace Vorne::Client::Panels {

// The store: the main menu's first page. It has its own counters, and sells tickets, offers and coin packs.
class InventoryPanel final : public MainMenuScreenBasePanel {
 public:
  Handle<CoinCounter> coins;
  Handle<Text> refillTickets;
  Handle<RefillTicketItem> refillTicketItem;
  // The two blocks are built under `storeContainer` when there is first something to put in them.
  Template coinsHolder, offerHolder;
  Handle<RectTransform> storeContainer;
  // Shown while both blocks are empty.
  Handle<SceneObject> emptyNote;

  PanelType type() const override { return PanelType::InventoryPanel; }
  void OnFocus() override;

 private:
  void OnEnable() override;
  Task<> RefreshWalletAndStore();
  Task<> GetStoreItems();
  void CheckAndUpdatePricesIfNeeded();
  void OnWalletUpdated();
  void ShowTickets();
  // Both answer the height that their block takes.
  float ShowOffers(const Catalogue::Items& offers);
  float ShowCoinPacks(const Catalogue::Items& packs);

  Handle<CoinPacks> displayedCoinsPack;
  Handle<OfferPacks> displayedOfferPack;
};

}  // namespace Vorne::Client::Panels

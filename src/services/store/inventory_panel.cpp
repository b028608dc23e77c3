/*
 * Shows the balances and the goods of the store. Enabling the panel shows the balances already
 * known, then refreshes the wallet and after it the store. GetStoreItems fills the page from the
 * catalogue, and runs again when the app store connects or when focus finds prices missing. After
 * the first display the counters follow WalletUpdated, so a purchase made elsewhere reaches them
 * the same way as the panel's own refresh.
 */
#include "services/store/inventory_panel.h"

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/ui/layout.h"
#include "services/attribution/analytic_constants.h"
#include "services/store/iap_system.h"

namespace Vorne::Client::Panels {

namespace {

constexpr auto kChannel = Roz::LogChannel::Inventory;

Roz::EconomyNakamaSystem& Economy() { return *GameCoordinator::Instance().economyNakamaSystem; }
Roz::CustomLogger& Logger() { return *GameCoordinator::Instance().logger; }
IAPSystem& AppStore() { return *GameCoordinator::Instance().IAPSystem; }

}  // namespace

void InventoryPanel::OnEnable() {
  MainMenuScreenBasePanel::OnEnable();
  coins->Show(Economy().Balance(Constants::WALLET_COINS));
  ShowTickets();
  // Subscribed before the refresh below, whose WalletUpdated would otherwise go unheard.
  WhileEnabled(CustomEvents::Get().WalletUpdated, [this] { OnWalletUpdated(); });
  WhileEnabled(AppStore().Connected, [this] { GetStoreItems(); });
  RefreshWalletAndStore();
}

void InventoryPanel::OnFocus() {
  const GameCoordinator& game = GameCoordinator::Instance();
  game.UISystem->HideOverlay(OverlayType::CurrencyOverlay);
  game.analytics->ScreenViewed(AnalyticConstants::INVENTORYSCREEN, "");
  AppStore().DeliverUnanswered();
  CheckAndUpdatePricesIfNeeded();
}

void InventoryPanel::OnWalletUpdated() {
  coins->CountTo(Economy().Balance(Constants::WALLET_COINS));
  ShowTickets();
}

void InventoryPanel::ShowTickets() {
  refillTickets->SetText(fmt::format("X{0}", Economy().Balance(Constants::WALLET_TICKETS)));
}

void InventoryPanel::CheckAndUpdatePricesIfNeeded() {
  Logger().Info("Checking if we need to refetch prices", kChannel);
  // No coin block yet means that no packs have been shown so far, so the store is read again
  // without looking at prices.
  if (displayedCoinsPack) {
    if (!displayedCoinsPack->LacksPrices()) return;
    Logger().Warn("Some Items lost", kChannel);
  }
  GetStoreItems();
}

Task<> InventoryPanel::RefreshWalletAndStore() {
  try {
    co_await Economy().RefreshWalletAsync();
  } catch (const std::exception& error) {
    co_return Logger().ErrorFormat("Couldn't refresh the wallet, {0}", kChannel, Describe(error));
  }
  CustomEvents::Get().WalletUpdated.Raise();
  GetStoreItems();
}

Task<> InventoryPanel::GetStoreItems() {
  // Once it connects, the prices are shown again.
  if (!AppStore().IsInitialized()) AppStore().RetryInitializationAsync();
  try {
    co_await Economy().RefreshStoreAsync(Constants::GetStoreType());
  } catch (const std::exception& error) {
    co_return Logger().ErrorFormat("Couldn't refresh the store, {0}", kChannel, Describe(error));
  }
  // The panel may have been closed during the await.
  if (!IsActiveAndEnabled()) co_return;

  const Catalogue::Items& items = Economy().StoreItems();
  refillTicketItem->Set(Catalogue::Ticket(items));
  float height = ShowOffers(Catalogue::Shelf(items, Catalogue::kOffersCategory));
  height += ShowCoinPacks(Catalogue::Shelf(items, Catalogue::kCoinsCategory));
  storeContainer->SetSizeDelta({1, height});
  // The exact comparison works because an empty block answers a literal 0. Offers of 600 and packs
  // of 900 make 1500, and the note stays hidden.
  emptyNote->SetActive(height == 0);
}

float InventoryPanel::ShowOffers(const Catalogue::Items& offers) {
  if (!displayedOfferPack) {
    if (offers.empty()) return 0;
    SceneObject& block = storeContainer->Object().Instantiate(offerHolder, "OfferPacks");
    // Keeps the offers ahead of the coin packs even when the packs were built first.
    block.SetSiblingIndex(0);
    displayedOfferPack = block.GetInChildren<OfferPacks>();
  }
  SceneObject& block = *displayedOfferPack->Object().Parent();
  // Activated before Populate, since OfferPacks drops its offers when it is enabled. An empty list
  // is passed on too, which removes the withdrawn offers; the height is read last because Populate
  // sets it.
  block.SetActive(!offers.empty());
  displayedOfferPack->Populate(offers);
  return offers.empty() ? 0 : PreferredHeight(block);
}

float InventoryPanel::ShowCoinPacks(const Catalogue::Items& packs) {
  if (!displayedCoinsPack) {
    if (packs.empty()) return 0;
    displayedCoinsPack = storeContainer->Object().Instantiate(coinsHolder, "CoinPacks").Get<CoinPacks>();
  }
  SceneObject& block = displayedCoinsPack->Object();
  block.SetActive(!packs.empty());
  displayedCoinsPack->Set(packs);
  return packs.empty() ? 0 : PreferredHeight(block);
}

}  // namespace Vorne::Client::Panels

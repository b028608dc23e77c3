/*
 * Reads the fields of store items for the rest of the store, turning a missing cost or reward into
 * a plain empty value so that callers need no null checks for these.
 */
#include "services/store/catalogue.h"

#include <algorithm>

#include "frame/startup/constants.h"
#include "platform/core/random.h"

namespace Vorne::Client::Catalogue {

namespace {

int64_t CoinsIn(const Roz::Amounts& amounts) {
  const auto coins = amounts.find(Constants::WALLET_COINS);
  return coins == amounts.end() ? 0 : coins->second;
}

}  // namespace

Roz::StoreItemRef Ticket(const Items& items) {
  const auto ticket = std::ranges::find(items, kTicketCategory, &Roz::StoreItem::Category);
  return ticket == items.end() ? nullptr : *ticket;
}

Items Shelf(const Items& items, const std::string& category) {
  Items shelf = items;
  std::erase_if(shelf, [&](const auto& item) { return item->Category() != category; });
  // Stable, so items with equal rewards keep the order they were given in.
  std::ranges::stable_sort(shelf, {}, [](const auto& item) { return CoinReward(*item); });
  return shelf;
}

std::string Sku(Roz::IStoreItem& item) { return item.Cost() ? item.Cost()->Sku() : ""; }

int64_t CoinPrice(Roz::IStoreItem& item) {
  // INT64_MIN has no positive counterpart, so it is raised to -INT64_MAX before the sign goes;
  // -250 reads as 250.
  return item.Cost() ? std::abs(std::max(CoinsIn(item.Cost()->GetCurrenciesNumeric()), -INT64_MAX)) : 0;
}

int64_t CoinReward(Roz::IStoreItem& item) { return item.Reward() ? CoinsIn(item.Reward()->Currencies()) : 0; }

std::string PurchaseKey() { return FreshUuid(); }

}  // namespace Vorne::Client::Catalogue

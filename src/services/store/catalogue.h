#pragma once

// What the game knows about the backend's store.

#include "kit/backend/economy_records.h"

namespace Vorne::Client::Catalogue {

inline constexpr char kTicketCategory[] = "ticket";
inline constexpr char kCoinsCategory[] = "coins";
inline constexpr char kOffersCategory[] = "offers";

inline constexpr char kTicketId[] = "refill_ticket";
// Followed by the name of a spawn box.
inline constexpr char kRefillIdPrefix[] = "refill_";

// The price text of a product that the app store does not know.
inline constexpr char kUnknownPrice[] = "Buy";

using Items = std::vector<Roz::StoreItemRef>;

// The ticket that is sold for coins; null when there is none.
Roz::StoreItemRef Ticket(const Items& items);
// The items of a category, the smallest reward first.
Items Shelf(const Items& items, const std::string& category);

// What an item lacks reads as "" or 0. A price counts without its sign.
std::string Sku(Roz::IStoreItem& item);
int64_t CoinPrice(Roz::IStoreItem& item);
int64_t CoinReward(Roz::IStoreItem& item);

// The key of one tap on an item paid in currencies, so that the backend charges a request that arrives
// twice once.
std::string PurchaseKey();

}  // namespace Vorne::Client::Catalogue

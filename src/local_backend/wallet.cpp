/*
 * Keeps a player's balances as rows of a count per user and id, currencies and consumables alike.
 * Changes go through Add, which reads the count, checks the sum and writes it back within its
 * limit. The Describe methods read the same rows into JSON for replies.
 */
#include "local_backend/wallet.h"

#include <algorithm>

#include "local_backend/call.h"

namespace Vorne::LocalBackend {

bool Wallet::IsCurrency(std::string_view id) {
  // The starting wallet doubles as the list of currencies, so one that is missing there is not
  // recognised.
  return std::ranges::any_of(Rules::kStartingWallet, [&](const auto& currency) { return currency.id == id; });
}

const Rules::Consumable* Wallet::FindConsumable(std::string_view id) {
  const auto* found = std::ranges::find(Rules::kConsumables, id, &Rules::Consumable::id);
  return found == std::end(Rules::kConsumables) ? nullptr : found;
}

void Wallet::GiveStartingBalances() {
  // This adds rather than sets, so a second call would grant the starting currencies again.
  for (const auto& currency : Rules::kStartingWallet) Add(currency);
  for (const auto& consumable : Rules::kConsumables) Add({consumable.id, consumable.maxCount});
}

int64_t Wallet::Count(std::string_view id) const {
  const auto row = db_.First("SELECT count FROM balances WHERE user_id = ? AND id = ?", {userId_, id});
  return row ? row->Integer("count") : 0;
}

void Wallet::Add(Rules::Amount amount) {
  const int64_t count = Count(amount.id) + amount.count;
  // Holding 30, a spend of 50 gives -20 and is refused here, before the write, so the row keeps
  // its 30.
  Require(count >= 0, Status::FailedPrecondition, "Not enough " + std::string(amount.id) + ".");
  const auto* consumable = FindConsumable(amount.id);
  // What exceeds the limit is dropped without an error: 4 held plus 3 with a maximum of 5 stores
  // 5.
  db_.Run("REPLACE INTO balances VALUES (?, ?, ?)",
          {userId_, amount.id, std::min(count, consumable ? consumable->maxCount : Rules::kMaxBalance)});
}

Json Wallet::DescribeCurrencies() const {
  Json currencies;
  for (const auto& currency : Rules::kStartingWallet)
    currencies[std::string(currency.id)] = Count(currency.id);
  return currencies;
}

Json Wallet::DescribeConsumables() const {
  Json consumables;
  for (const auto& consumable : Rules::kConsumables)
    consumables[std::string(consumable.id)] = {{"id", consumable.id},
                                               {"name", consumable.name},
                                               {"category", consumable.category},
                                               {"count", std::to_string(Count(consumable.id))},
                                               {"max_count", std::to_string(consumable.maxCount)}};
  return consumables;
}

Json Wallet::DescribeUpdate() const {
  Json currencies = DescribeCurrencies();
  // Replaces each number by its text in place, 250 by "250", to match the consumables' counts.
  for (Json& count : currencies) count = ToJsonText(count);
  return {{"wallet", currencies}, {"inventory", {{"consumables", DescribeConsumables()}}}};
}

}  // namespace Vorne::LocalBackend

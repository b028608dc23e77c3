#pragma once

#include "local_backend/database.h"
#include "local_backend/rules.h"
#include "platform/core/json_fwd.h"

namespace Vorne::LocalBackend {

// One player's currencies and consumables. No count goes below 0 or above its limit.
class Wallet {
 public:
  Wallet(Database& db, std::string userId) : db_(db), userId_(std::move(userId)) {}

  static bool IsCurrency(std::string_view id);
  static const Rules::Consumable* FindConsumable(std::string_view id);

  void GiveStartingBalances();
  int64_t Count(std::string_view id) const;
  // Refuses the request if a negative count takes more than is held.
  void Add(Rules::Amount amount);
  void Spend(Rules::Amount amount) { Add({amount.id, -amount.count}); }

  // The account's form: currency to number.
  Json DescribeCurrencies() const;
  Json DescribeConsumables() const;
  // The reply of every procedure that changes the wallet.
  Json DescribeUpdate() const;

 private:
  Database& db_;
  std::string userId_;
};

}  // namespace Vorne::LocalBackend

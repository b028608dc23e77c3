#pragma once

// The records of the economy's replies. The game sees each read-only, by the name that begins with I.
//
// A member holds what was received. Counts and times arrive as decimal text and are converted when asked for:
// empty text gives 0, and any other that is no 64-bit integer throws FormatException.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorne {

class JsonReader;

}  // namespace Vorne

namespace Vorne::Roz {

// By currency or consumable id.
using Amounts = std::map<std::string, int64_t>;
using AmountTexts = std::map<std::string, std::string>;

// White space around the number and one sign are accepted; anything else throws FormatException.
int64_t ParseDecimal(const std::string& text);
inline int64_t ParseCount(const std::string& text) { return text.empty() ? 0 : ParseDecimal(text); }

// Records of one kind are ordered by their ids, byte by byte.
struct Identified {
  std::string Id;

  int CompareTo(const Identified& other) const { return Id.compare(other.Id); }
};

template <class Record>
using ById = std::map<std::string, std::shared_ptr<const Record>>;

struct Collectable : Identified {
  std::string CategoryDecoded, DescriptionDecoded, NameDecoded, OwnedTime, ResourceIdDecoded;
};
using ICollectable = const Collectable;

// An inventory item with a count, such as the uses left in a spawn box.
struct Consumable : Identified {
  std::string CategoryDecoded, CountDecoded, DescriptionDecoded, MaxCountDecoded, NameDecoded, OwnedTime,
      ResourceIdDecoded;

  const std::string& Category() const { return CategoryDecoded; }
  int64_t Count() const { return ParseCount(CountDecoded); }
  int64_t MaxCount() const { return ParseCount(MaxCountDecoded); }
};
using IConsumable = const Consumable;

struct Inventory {
  ById<Collectable> CollectablesDecoded;
  ById<Consumable> ConsumablesDecoded;

  const ById<Collectable>& Collectables() const { return CollectablesDecoded; }
  const ById<Consumable>& Consumables() const { return ConsumablesDecoded; }
};

// The reply of every call that changes the player's economy.
struct EconomyUpdateAck {
  std::optional<Roz::Inventory> Inventory;
  AmountTexts WalletDecoded;

  const AmountTexts& Wallet() const { return WalletDecoded; }
};

// Either amounts of currencies or an app-store product.
struct StoreItemCost {
  AmountTexts CurrenciesDecoded;
  std::string SkuDecoded;

  const AmountTexts& Currencies() const { return CurrenciesDecoded; }
  const Amounts& GetCurrenciesNumeric() const;
  const std::string& Sku() const { return SkuDecoded; }
  std::string ToString() const;

 private:
  mutable std::optional<Amounts> numeric_;
};
using IStoreItemCost = const StoreItemCost;

struct StoreItemReward {
  AmountTexts CurrenciesDecoded;

  const Amounts& Currencies() const;
  std::string ToString() const;

 private:
  mutable std::optional<Amounts> numeric_;
};
using IStoreItemReward = const StoreItemReward;

struct StoreItem : Identified {
  std::string CategoryDecoded, DescriptionDecoded, NameDecoded, ResourceIdDecoded;
  std::optional<StoreItemCost> CostDecoded;
  std::optional<StoreItemReward> RewardDecoded;

  const std::string& Category() const { return CategoryDecoded; }
  const std::string& Name() const { return NameDecoded; }
  // Null when absent.
  IStoreItemCost* Cost() const { return CostDecoded ? &*CostDecoded : nullptr; }
  IStoreItemReward* Reward() const { return RewardDecoded ? &*RewardDecoded : nullptr; }
};
using IStoreItem = const StoreItem;
using StoreItemRef = std::shared_ptr<IStoreItem>;

struct PlacementReward {
  AmountTexts CurrenciesDecoded;

  const AmountTexts& Currencies() const { return CurrenciesDecoded; }
  std::string ToString() const;
};

// A rewarded-video placement of the catalogue.
struct Placement : Identified {
  std::optional<PlacementReward> RewardDecoded;
};
using IPlacement = const Placement;

// One viewing of a placement.
struct PlacementStatus {
  std::string RewardId, PlacementId, CreateTime, CompleteTime;
  // Whether the backend has granted the reward.
  bool Success = false;
};
using IPlacementStatus = const PlacementStatus;

struct DonationContributor {
  std::string UserId, CountDecoded;
};
using IDonationContributor = const DonationContributor;

struct DonationReward {
  std::vector<std::string> CollectablesDecoded;
  AmountTexts ConsumablesDecoded, CurrenciesDecoded;
};
using IDonationReward = const DonationReward;

// A member's request for help, with what teammates gave.
struct Donation : Identified {
  // The member who asked.
  std::string UserId;
  std::string ClaimCountDecoded, CountDecoded, CurrentTimeDecoded, DescriptionDecoded, ExpireTimeDecoded,
      MaxCountDecoded, NameDecoded, ResourceIdDecoded, UserContributionMaxCountDecoded;
  std::optional<DonationReward> RewardDecoded;
  std::vector<DonationContributor> ContributorsDecoded;

  // Asked for, given so far, and claimed by the asker.
  int64_t MaxCount() const { return ParseCount(MaxCountDecoded); }
  int64_t Count() const { return ParseCount(CountDecoded); }
  int64_t ClaimCount() const { return ParseCount(ClaimCountDecoded); }
  int64_t UserContributionMaxCount() const { return ParseCount(UserContributionMaxCountDecoded); }
  // Unix seconds: the backend's time of the reply, and the request's end.
  int64_t CurrentTime() const { return ParseCount(CurrentTimeDecoded); }
  int64_t ExpireTime() const { return ParseCount(ExpireTimeDecoded); }
  const std::string& Description() const { return DescriptionDecoded; }
  const std::string& Name() const { return NameDecoded; }
  const std::string& ResourceId() const { return ResourceIdDecoded; }
  IDonationReward* Reward() const { return RewardDecoded ? &*RewardDecoded : nullptr; }
  const std::vector<DonationContributor>& Contributors() const { return ContributorsDecoded; }
  std::string ToString() const;
};
using IDonation = const Donation;
using DonationRef = std::shared_ptr<IDonation>;

struct DonationAck {
  bool Created = false;
  DonationRef Donation;
};

struct DonationsList {
  std::vector<DonationRef> DonationsDecoded;

  const std::vector<DonationRef>& Donations() const { return DonationsDecoded; }
};

// The store's catalogue, with the player's inventory.
struct EconomyList : Inventory {
  ById<Donation> DonationsDecoded;
  std::vector<StoreItemRef> StoreItemsDecoded;
  std::vector<std::shared_ptr<IPlacement>> PlacementsDecoded;

  const ById<Donation>& Donations() const { return DonationsDecoded; }
  const std::vector<StoreItemRef>& StoreItems() const { return StoreItemsDecoded; }
  const std::vector<std::shared_ptr<IPlacement>>& Placements() const { return PlacementsDecoded; }
};

void ReadMembers(const JsonReader& read, EconomyUpdateAck& ack);
void ReadMembers(const JsonReader& read, PlacementStatus& status);
void ReadMembers(const JsonReader& read, DonationAck& ack);
void ReadMembers(const JsonReader& read, DonationsList& list);
void ReadMembers(const JsonReader& read, EconomyList& list);

}  // namespace Vorne::Roz

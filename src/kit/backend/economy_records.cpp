/*
 * Reads the economy's JSON replies into records and converts their decimal texts to numbers. The
 * reader picks a ReadMembers overload by the record's type, and nested records go through their
 * own, so one EconomyList reaches down to the cost of a store item. Amounts stay text until they
 * are asked for. ParseDecimal then converts them, and the costs and rewards of store items keep
 * the result. The ToString methods describe a record as text.
 */
#include "kit/backend/economy_records.h"

#include <fmt/format.h>

#include "platform/core/errors.h"
#include "platform/core/json_reader.h"
#include "platform/core/strings.h"

namespace Vorne::Roz {

int64_t ParseDecimal(const std::string& text) {
  std::string_view digits = Trim(text);
  // One plus is dropped before the digits are parsed, so " +7 " gives 7. "+-5" keeps its plus and
  // is refused, where dropping it would give -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  const auto value = ParseInteger(digits);
  // Empty text, stray letters and numbers beyond 64 bits all end here. ParseCount turns empty text
  // into 0 before it calls this.
  if (!value) throw FormatException("The text is not a 64-bit decimal integer.");
  return *value;
}

namespace {

// Converts on first use and returns the kept map from then on, so a later change to `texts` is not
// seen.
const Amounts& ParseOnce(const AmountTexts& texts, std::optional<Amounts>& kept) {
  if (!kept) {
    // Built aside and moved in when complete: a bad text throws with nothing kept, and the next
    // call tries again.
    Amounts amounts;
    for (const auto& [id, text] : texts) amounts[id] = ParseDecimal(text);
    kept = std::move(amounts);
  }
  return *kept;
}

// Prints the amounts as received, without parsing, so a malformed one does not throw. With gold
// "5" and gems "2" the text is "Currencies: [gems, 2], [gold, 5]", in the order of the ids.
std::string CurrenciesText(const AmountTexts& currencies) {
  std::vector<std::string> entries;
  for (const auto& [id, text] : currencies) entries.push_back(fmt::format("[{}, {}]", id, text));
  return fmt::format("Currencies: {}", fmt::join(entries, ", "));
}

}  // namespace

// A cost gives its texts by Currencies() and its numbers here, whereas the Currencies() of a
// reward is already numeric.
const Amounts& StoreItemCost::GetCurrenciesNumeric() const { return ParseOnce(CurrenciesDecoded, numeric_); }

const Amounts& StoreItemReward::Currencies() const { return ParseOnce(CurrenciesDecoded, numeric_); }

std::string StoreItemCost::ToString() const { return CurrenciesText(Currencies()) + ", Sku: " + Sku(); }

// Lists the numbers without their ids: gold "5" and gems "2" give "Currencies: 2, 5". A text that
// is no number throws here.
std::string StoreItemReward::ToString() const {
  std::vector<int64_t> amounts;
  for (const auto& entry : Currencies()) amounts.push_back(entry.second);
  return fmt::format("Currencies: {}", fmt::join(amounts, ", "));
}

std::string PlacementReward::ToString() const { return CurrenciesText(Currencies()); }

// The counts and times are parsed on the way, so a malformed one throws. A reward shows as a fixed
// word, or as nothing when absent, and the contributors show as a fixed word even when there are
// none.
std::string Donation::ToString() const {
  return fmt::format(
      "UserId: {0}, ClaimCount: {1}, Count: {2}, CurrentTime: {3}, Description: '{4}', ExpireTime: {5}, "
      "Id: '{6}', MaxCount: {7}, Name: '{8}', ResourceId: '{9}', Reward: {10}, "
      "UserContributionMaxCount: {11}, Contributors: {12}",
      UserId, ClaimCount(), Count(), CurrentTime(), Description(), ExpireTime(), Id, MaxCount(), Name(),
      ResourceId(), Reward() ? "DonationReward" : "", UserContributionMaxCount(),
      "vector<DonationContributor>");
}

// clang-format off
void ReadMembers(const JsonReader& read, Collectable& item) {
  // Each call on the reader gives back one that takes the next member, so the list is a single
  // statement. The quoted names are the keys in the JSON and do not follow a renamed field.
  read("category", item.CategoryDecoded)
      ("description", item.DescriptionDecoded)
      ("id", item.Id)
      ("name", item.NameDecoded)
      ("owned_time", item.OwnedTime)
      ("resource_id", item.ResourceIdDecoded);
}

// The counts are stored as text, so a bad number shows only when Count() or MaxCount() is called.
void ReadMembers(const JsonReader& read, Consumable& item) {
  read("category", item.CategoryDecoded)
      ("count", item.CountDecoded)
      ("description", item.DescriptionDecoded)
      ("id", item.Id)
      ("max_count", item.MaxCountDecoded)
      ("name", item.NameDecoded)
      ("owned_time", item.OwnedTime)
      ("resource_id", item.ResourceIdDecoded);
}

void ReadMembers(const JsonReader& read, Inventory& inventory) {
  read("collectables", inventory.CollectablesDecoded)
      ("consumables", inventory.ConsumablesDecoded);
}

// The inventory is optional, which lets MergeAck skip the items when there is none.
void ReadMembers(const JsonReader& read, EconomyUpdateAck& ack) {
  read("inventory", ack.Inventory)
      ("wallet", ack.WalletDecoded);
}

// The numeric copy is not read from the JSON; GetCurrenciesNumeric derives it from these texts.
void ReadMembers(const JsonReader& read, StoreItemCost& cost) {
  read("currencies", cost.CurrenciesDecoded)
      ("sku", cost.SkuDecoded);
}

void ReadMembers(const JsonReader& read, StoreItemReward& reward) {
  read("currencies", reward.CurrenciesDecoded);
}

void ReadMembers(const JsonReader& read, StoreItem& item) {
  read("category", item.CategoryDecoded)
      ("cost", item.CostDecoded)
      ("description", item.DescriptionDecoded)
      ("id", item.Id)
      ("name", item.NameDecoded)
      ("resource_id", item.ResourceIdDecoded)
      ("reward", item.RewardDecoded);
}

void ReadMembers(const JsonReader& read, PlacementReward& reward) {
  read("currencies", reward.CurrenciesDecoded);
}

void ReadMembers(const JsonReader& read, Placement& placement) {
  read("id", placement.Id)
      ("reward", placement.RewardDecoded);
}

// The times stay as received. Of these members, only `success` decides how a poll goes on.
void ReadMembers(const JsonReader& read, PlacementStatus& status) {
  read("reward_id", status.RewardId)
      ("placement_id", status.PlacementId)
      ("create_time", status.CreateTime)
      ("complete_time", status.CompleteTime)
      ("success", status.Success);
}

void ReadMembers(const JsonReader& read, DonationContributor& contributor) {
  read("user_id", contributor.UserId)
      ("count", contributor.CountDecoded);
}

// Collectables are a plain list of texts here, not records by id as in an inventory.
void ReadMembers(const JsonReader& read, DonationReward& reward) {
  read("collectables", reward.CollectablesDecoded)
      ("consumables", reward.ConsumablesDecoded)
      ("currencies", reward.CurrenciesDecoded);
}

void ReadMembers(const JsonReader& read, Donation& donation) {
  read("user_id", donation.UserId)
      ("claim_count", donation.ClaimCountDecoded)
      ("count", donation.CountDecoded)
      ("current_time", donation.CurrentTimeDecoded)
      ("description", donation.DescriptionDecoded)
      ("expire_time", donation.ExpireTimeDecoded)
      ("id", donation.Id)
      ("max_count", donation.MaxCountDecoded)
      ("name", donation.NameDecoded)
      ("resource_id", donation.ResourceIdDecoded)
      ("reward", donation.RewardDecoded)
      ("user_contribution_max_count", donation.UserContributionMaxCountDecoded)
      ("contributors", donation.ContributorsDecoded);
}

void ReadMembers(const JsonReader& read, DonationAck& ack) {
  read("created", ack.Created)
      ("donation", ack.Donation);
}

// Donations come as a list in this reply, but as a map in EconomyList.
void ReadMembers(const JsonReader& read, DonationsList& list) {
  read("donations", list.DonationsDecoded);
}

void ReadMembers(const JsonReader& read, EconomyList& list) {
  // The inventory's members lie beside the store's in the same JSON object, so the base is read
  // with the same reader. The cast selects the Inventory overload; without it this function would
  // call itself without end.
  ReadMembers(read, static_cast<Inventory&>(list));
  read("donations", list.DonationsDecoded)
      ("store_items", list.StoreItemsDecoded)
      ("placements", list.PlacementsDecoded);
}
// clang-format on

}  // namespace Vorne::Roz

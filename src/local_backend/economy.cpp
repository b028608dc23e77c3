// Grants, the store, receipts and rewarded videos.

#include <algorithm>

#include "local_backend/call.h"
#include "local_backend/wallet.h"

namespace Vorne::LocalBackend {

namespace {

Json DescribeAmount(Rules::Amount amount) {
  return {{"currencies", {{std::string(amount.id), std::to_string(amount.count)}}}};
}

Json DescribeStoreItem(const Rules::StoreItem& item) {
  Json described = {{"id", item.id}, {"name", item.name}, {"category", item.category}};
  // An item with a sku is paid for with a receipt, so its cost names the sku; the others cost an
  // amount of currency.
  described["cost"] = item.sku.empty() ? DescribeAmount(item.price) : Json{{"sku", item.sku}};
  // An item that fills a consumable lists no reward, since its amount comes from that consumable's
  // maximum at purchase.
  if (item.fills.empty()) described["reward"] = DescribeAmount(item.reward);
  return described;
}

Json DescribeViewing(const Row& viewing) {
  Json status = {{"reward_id", viewing.Text("reward_id")},
                 {"placement_id", Rules::kPlacementId},
                 {"create_time", viewing.Text("create_time")}};
  // The column is null until the video is confirmed, and a null reads as "". An unfinished viewing
  // therefore carries neither a completion time nor "success".
  if (!viewing.Text("complete_time").empty())
    status.update({{"complete_time", viewing.Text("complete_time")}, {"success", true}});
  return status;
}

// Called only for its range check: the value is dropped, and both types lead to the same store.
void RequireStoreType(Call& call) { call.body.Integer("store_type", 1, 2); }

void RequireConsumable(const std::string& id) {
  Require(Wallet::FindConsumable(id), Status::InvalidArgument, "Unknown consumable.");
}

// A change that names a key is applied once per player; a repeat is a success that answers the balances as
// they stand. The key goes in the same transaction as the change, so a refused change leaves it unused. Keys
// older than the game keeps a write are forgotten, whoever applied them: a player who left keeps none.
bool IsRepeat(Call& call) {
  const std::string key = call.body.Text("key", 0, Rules::kMaxIdBytes);
  // Without a key the change is applied each time it is sent.
  if (key.empty()) return false;
  // Clearing comes before the insert, so a key that has just passed its age counts as new again.
  call.db.Run("DELETE FROM applied_keys WHERE create_time < ?", {call.now - Rules::kAppliedKeySeconds});
  // A new key inserts one row and a known one none, so a count of 0 means a repeat.
  return !call.db.Run("INSERT OR IGNORE INTO applied_keys VALUES (?, ?, ?)", {call.userId, key, call.now});
}

Json Grant(Call& call) {
  Require(call.body.Texts("collectable_ids").empty(), Status::InvalidArgument, "Unknown collectable.");
  Wallet wallet(call.db, call.userId);
  // Tested before the amounts are read, so a repeat gets its answer even if the rest of the body
  // would now be refused.
  if (IsRepeat(call)) return wallet.DescribeUpdate();
  // Counts may be negative, so a grant can also take away.
  for (const auto& [id, count] : call.body.Counts("currencies", -Rules::kMaxBalance, Rules::kMaxBalance)) {
    // A refusal here may follow amounts already added, so it depends on the surrounding
    // transaction to undo them.
    Require(Wallet::IsCurrency(id), Status::InvalidArgument, "Unknown currency.");
    wallet.Add({id, count});
  }
  for (const auto& [id, count] : call.body.Counts("consumables", -Rules::kMaxBalance, Rules::kMaxBalance)) {
    RequireConsumable(id);
    wallet.Add({id, count});
  }
  return wallet.DescribeUpdate();
}

Json Consume(Call& call) {
  const bool overconsume = call.body.Flag("overconsume");
  Wallet wallet(call.db, call.userId);
  if (IsRepeat(call)) return wallet.DescribeUpdate();
  for (const auto& [id, count] : call.body.Counts("consumables", 0, Rules::kMaxBalance)) {
    RequireConsumable(id);
    // With overconsume, asking for 5 when 3 are left spends 3. Without it the full 5 goes to
    // Spend.
    wallet.Spend({id, overconsume ? std::min(count, wallet.Count(id)) : count});
  }
  return wallet.DescribeUpdate();
}

Json GetStore(Call& call) {
  RequireStoreType(call);
  Json store = {{"consumables", Wallet(call.db, call.userId).DescribeConsumables()}};
  for (const auto& item : Rules::kStoreItems) store["store_items"].push_back(DescribeStoreItem(item));
  store["placements"].push_back(
      {{"id", Rules::kPlacementId}, {"reward", DescribeAmount(Rules::kPlacementReward)}});
  return store;
}

// The sandbox store's receipt is "sandbox:<sku>:<transaction id>".
void SpendReceipt(Call& call, std::string_view sku) {
  // For the sku "gem", the receipt "sandbox:gem:42" leaves the transaction id "42". The colon
  // closing the prefix keeps a receipt for "gems" from matching, and the length check refuses an
  // empty id.
  const std::string receipt = call.body.Text("receipt");
  const std::string prefix = "sandbox:" + std::string(sku) + ":";
  Require(receipt.starts_with(prefix) && receipt.size() > prefix.size(), Status::InvalidArgument,
          "The receipt is not for this item.");
  // Only the transaction id is stored, without player or sku, so a receipt used by one player is
  // used up for all.
  Require(call.db.Run("INSERT OR IGNORE INTO spent_receipts VALUES (?)", {receipt.substr(prefix.size())}),
          Status::AlreadyExists, "The receipt has been used.");
}

Json PurchaseStoreItem(Call& call) {
  RequireStoreType(call);
  const auto* item = std::ranges::find(Rules::kStoreItems, call.body.Id("item_id"), &Rules::StoreItem::id);
  Require(item != std::end(Rules::kStoreItems), Status::InvalidArgument, "Unknown store item.");

  Wallet wallet(call.db, call.userId);
  // This must come before the receipt is spent: a purchase retried with its key then succeeds with
  // the current balances, where SpendReceipt would refuse it as used.
  if (IsRepeat(call)) return wallet.DescribeUpdate();
  // Payment comes first, so a refused price or receipt throws before anything is added.
  if (item->sku.empty())
    wallet.Spend(item->price);
  else
    SpendReceipt(call, item->sku);
  // A filling item passes the consumable's whole maximum, not the shortfall: with a maximum of 5
  // and 2 held, Add is asked for 5. The result of FindConsumable is used unchecked, so "fills" in
  // the store's table must name a known consumable.
  wallet.Add(item->fills.empty() ? item->reward
                                 : Rules::Amount{item->fills, Wallet::FindConsumable(item->fills)->maxCount});
  return wallet.DescribeUpdate();
}

Json StartPlacement(Call& call) {
  Require(call.body.Text("placement_id") == Rules::kPlacementId, Status::InvalidArgument,
          "Unknown placement.");
  // RETURNING yields the inserted row, so the reply is built exactly as PlacementStatus builds it.
  // A failed insert throws inside First, which is why the result can be dereferenced.
  return DescribeViewing(*call.db.First("INSERT INTO viewings VALUES (?, ?, ?, NULL) RETURNING *",
                                        {call.newUuid(), call.userId, call.now}));
}

// Without a reward id, the player's latest viewing.
Json PlacementStatus(Call& call) {
  const std::string placement = call.body.Text("placement_id");
  Require(placement.empty() || placement == Rules::kPlacementId, Status::InvalidArgument,
          "Unknown placement.");
  // The second condition holds when the given reward id is empty or equals the row's, so one
  // statement serves both cases. Filtering on the caller keeps other players' viewings out, and
  // the highest rowid is the latest.
  const auto viewing = call.db.First(
      "SELECT * FROM viewings WHERE user_id = ? AND ? IN ('', reward_id) ORDER BY rowid DESC LIMIT 1",
      {call.userId, call.body.Text("reward_id")});
  Require(viewing.has_value(), Status::NotFound, "Viewing not found.");
  return DescribeViewing(*viewing);
}

// The ad network's word that a video was watched to its end. Networks repeat themselves, so a second is no
// error.
Json ConfirmViewing(Call& call) {
  // The player is named in the body because this route is called with the server key, not with a
  // player's session.
  const std::string userId = call.body.Id("user_id"), rewardId = call.body.Id("reward_id");
  const auto viewing =
      call.db.First("SELECT * FROM viewings WHERE user_id = ? AND reward_id = ?", {userId, rewardId});
  Require(viewing.has_value(), Status::NotFound, "Viewing not found.");
  // Only the first confirmation finds a null completion time and changes a row. A repeat changes
  // none, so the reward is paid once and the original time stays.
  if (call.db.Run("UPDATE viewings SET complete_time = ? WHERE reward_id = ? AND complete_time IS NULL",
                  {call.now, rewardId}))
    Wallet(call.db, userId).Add(Rules::kPlacementReward);
  return Json::object();
}

}  // namespace

std::vector<Route> EconomyRoutes() {
  return {
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.GrantAsync", Grant},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.ConsumeAsync", Consume},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.GetStoreAsync", GetStore},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.PurchaseStoreItemAsync", PurchaseStoreItem},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.PlacementStartAsync", StartPlacement},
      {"POST", "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.PlacementStatusAsync", PlacementStatus},
      {"POST", "/sandbox/video-watched", ConfirmViewing, Route::Access::ServerKey},
  };
}

}  // namespace Vorne::LocalBackend

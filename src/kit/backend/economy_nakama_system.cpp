/*
 * Sends the player's economy calls to the backend and merges the replies into caches that the game
 * reads without waiting. OnInitialize fills the wallet from the account and subscribes to landed
 * writes; items come with a later store read or acknowledgement. Purchases and donations return
 * through MergeChange, kept grants and uses through MergeLanded, and both end in MergeAck. A
 * failed purchase also starts reads in the background. Polling for a video reward runs on a timer,
 * whose ticks share one Poll.
 */
#include "kit/backend/economy_nakama_system.h"

#include <algorithm>

#include "kit/backend/team_nakama_system.h"
#include "platform/backend/api_error.h"
#include "platform/core/json.h"
#include "platform/core/waits.h"

namespace Vorne::Roz {

namespace {

struct PlatformReceipt {
  // Optional, so that a receipt without the member can be told from one whose payload is empty.
  std::optional<std::string> payload;
};

void ReadMembers(const JsonReader& read, PlatformReceipt& receipt) { read("Payload", receipt.payload); }

std::string PayloadOf(const std::string& receipt) {
  if (receipt.empty()) return "";
  const auto payload = JsonReader::Parse<PlatformReceipt>(receipt).payload;
  if (!payload) throw KeyNotFoundException("Payload");
  return *payload;
}

// An account with no wallet text counts as an empty wallet, not as malformed JSON.
AmountTexts WalletOf(const Nakama::ApiAccount& account) {
  return account.Wallet.empty() ? AmountTexts{} : JsonReader::Parse<AmountTexts>(account.Wallet);
}

// Adds or replaces by id and leaves the other entries, so a partial reply cannot empty a cache.
template <class Record>
void Merge(ById<Record>& cache, const ById<Record>& news) {
  for (const auto& [id, record] : news) cache[id] = record;
}

// Of several records with one id, the first stays.
template <class Ref>
std::vector<Ref> SortedById(std::vector<Ref> records) {
  // The sort must be stable: records with equal ids keep the reply's order, and the erase below
  // drops the later ones. The ids b, a, a give a, b, with the first a kept.
  std::stable_sort(records.begin(), records.end(),
                   [](const Ref& a, const Ref& b) { return a->CompareTo(*b) < 0; });
  const auto same = [](const Ref& a, const Ref& b) { return a->CompareTo(*b) == 0; };
  records.erase(std::unique(records.begin(), records.end(), same), records.end());
  return records;
}

// `key` picks the member to key by. A later donation with the same key replaces an earlier one, so
// by user id each player keeps the last in the reply.
Task<ById<Donation>> KeyedBy(const std::string Donation::*key, Task<DonationsList> reply) {
  const DonationsList list = co_await reply;
  ById<Donation> donations;
  for (const DonationRef& donation : list.Donations()) donations[(*donation).*key] = donation;
  co_return donations;
}

// The ticks of one poll. Several status calls may be under way at once; the first outcome wins.
struct Poll {
  uint32_t attempts, replies = 0;
  TaskCompletionSource<PlacementStatus> result = {};
  Cancellation timer = {};
};

// Shares ownership of the poll, since a call may answer after the poll has ended. An unrewarded
// answer with attempts left returns early and keeps the timer running; the other paths reach the
// cancel.
Task<> Weigh(std::shared_ptr<Poll> poll, Task<PlacementStatus> call) {
  try {
    const PlacementStatus status = co_await call;
    // The count is compared before it grows. With 2 attempts, the counts 0 and 1 let the poll go
    // on, and the third unrewarded answer, at count 2, cancels it.
    if (status.Success)
      poll->result.SetResult(status);
    else if (poll->replies++ >= poll->attempts)
      poll->result.SetCanceled();
    else
      co_return;
  } catch (...) {
    poll->result.SetException(std::current_exception());
  }
  poll->timer.Cancel();
}

Json GrantBody(const Amounts& currencies) {
  return {{"currencies", currencies}, {"consumables", Json::object()}, {"collectable_ids", Json::array()}};
}

Json ConsumeBody(const Amounts& consumables, bool overconsume) {
  return {{"consumables", consumables}, {"overconsume", overconsume}};
}

// An empty key is left out of the body rather than sent as empty text.
Json WithKey(Json body, const std::string& key) {
  if (!key.empty()) body["key"] = key;
  return body;
}

}  // namespace

// The account's wallet goes in before the subscription, so a write that lands later overwrites it
// and not the other way round.
void EconomyNakamaSystem::OnInitialize() {
  MergeWallet(WalletOf(*nakama_->Account()));
  landed_ = nakama_->Writes().Landed.Subscribe(
      [this](const Nakama::PendingWrite& write, const std::string& payload) { MergeLanded(write, payload); });
}

void EconomyNakamaSystem::MergeLanded(const Nakama::PendingWrite& write, const std::string& payload) {
  if (write.target != RpcIdGrant && write.target != RpcIdConsume) return;
  // MergeAck parses the amounts too, so a bad number ends in the same handler as bad JSON, and
  // Changed is not raised.
  try {
    MergeAck(JsonReader::Parse<EconomyUpdateAck>(payload));
    Changed.Raise();
  } catch (const FormatException& error) {
    // The write has landed all the same; the next read of the wallet and the store puts the caches right.
    nakama_->Client().Logger->WarnFormat("The reply to a change of the wallet cannot be read: {0}",
                                         fmt::make_format_args(error.what()));
  }
}

// Replies hold balances, not differences: with 50 cached, a reply of "70" gives 70, not 120. A
// currency that the reply lacks keeps its amount.
void EconomyNakamaSystem::MergeWallet(const AmountTexts& wallet) {
  for (const auto& [currency, text] : wallet) wallet_.insert_or_assign(currency, ParseDecimal(text));
}

void EconomyNakamaSystem::MergeInventory(const Inventory& inventory) {
  Merge(collectables_, inventory.Collectables());
  Merge(consumables_, inventory.Consumables());
}

// If the reply fails, the await throws before any cache is touched.
Task<> EconomyNakamaSystem::MergeChange(Task<EconomyUpdateAck> reply) { MergeAck(co_await reply); }

void EconomyNakamaSystem::MergeAck(const EconomyUpdateAck& ack) {
  if (ack.Inventory) MergeInventory(*ack.Inventory);
  MergeWallet(ack.Wallet());
}

Task<> EconomyNakamaSystem::RefreshWalletAsync() {
  MergeWallet(WalletOf(co_await nakama_->Client().GetAccountAsync(nakama_->Session())));
}

Task<> EconomyNakamaSystem::RefreshStoreAsync(StoreType store) {
  // The whole reply is awaited first, so a failed call leaves the old store in place.
  const EconomyList list =
      co_await Call<EconomyList>(RpcIdGetStore, {{"store_type", int(store)}}, Nakama::SafeToRepeat::Yes);
  MergeInventory(list);
  Merge(donations_, list.Donations());
  // The catalogue is replaced, not merged like the maps above, so an item that the reply lacks
  // disappears.
  storeItems_ = SortedById(list.StoreItems());
  placements_ = SortedById(list.Placements());
}

Task<> EconomyNakamaSystem::RefreshAsync(StoreType store) {
  return WhenAll<void>({RefreshWalletAsync(), RefreshStoreAsync(store)});
}

Task<> EconomyNakamaSystem::PurchaseStoreItemAsync(std::string itemId, StoreType store, std::string receipt,
                                                   std::string key) {
  // Outside the try: a receipt that cannot be read fails before anything is sent, so no reads need
  // to follow.
  const std::string payload = PayloadOf(receipt);
  const Json body = {{"item_id", itemId}, {"receipt", payload}, {"store_type", int(store)}};
  try {
    // Only a purchase with a key may be repeated, since the key is what lets the backend apply it
    // once.
    const auto repeat = key.empty() ? Nakama::SafeToRepeat::No : Nakama::SafeToRepeat::Yes;
    co_await MergeChange(Call<EconomyUpdateAck>(RpcIdPurchaseStoreItem, WithKey(body, key), repeat));
  } catch (...) {
    // Started but not awaited, so the caller gets the original error without waiting for the
    // reads.
    ReadAgainAfterFailure(store, Nakama::IsRefusedForGood(std::current_exception()));
    throw;
  }
}

// A refusal means that the caches were wrong, and one read puts them right. After a purchase of unknown
// outcome the reads follow the latest such. A read that finds no backend does not count: the next comes after
// a pause that grows, as the kept writes' do.
Task<> EconomyNakamaSystem::ReadAgainAfterFailure(StoreType store, bool refused) {
  // 0 marks a refusal, whose single read is not called off by later purchases. An unknown outcome
  // takes the next number, which makes any older loop stop at its check.
  const uint64_t outcome = refused ? 0 : ++unknownOutcomes_;
  const size_t reads = refused ? 1 : std::size(kReadAgainSeconds);
  double pause = kReadAgainSeconds[0];
  // `done` grows only after a read that succeeds. With no failures, the five reads come at 0, 5,
  // 15, 30 and 60 seconds, plus the time that the reads take.
  for (size_t done = 0; done < reads;) {
    co_await Delay(pause);
    // Checked after the wait, because another purchase may have failed in the meantime.
    if (outcome != 0 && outcome != unknownOutcomes_) co_return;
    try {
      co_await RefreshAsync(store);
      Changed.Raise();
      pause = ++done < reads ? kReadAgainSeconds[done] : 0;
    } catch (const std::exception&) {
      // Doubles the pause just used: from 0 it goes 1, 2, 4, 8, 16, 30 and stays at 30. A failure
      // after the 10-second pause gives 20. The next success returns to the table.
      pause = std::clamp(2 * pause, kFirstPauseSeconds, kLongestPauseSeconds);
    }
  }
}

// The key goes into the kept text itself, so the write carries the same key whenever it is sent.
Nakama::PendingWrite EconomyNakamaSystem::GrantWrite(Amounts currencies, std::string key, std::string lane) {
  return {
      .target = RpcIdGrant, .body = ToJsonText(WithKey(GrantBody(currencies), key)), .lane = std::move(lane)};
}

Nakama::PendingWrite EconomyNakamaSystem::ConsumeWrite(Amounts consumables, std::string key,
                                                       std::string lane) {
  return {.target = RpcIdConsume,
          .body = ToJsonText(WithKey(ConsumeBody(consumables, false), key)),
          .lane = std::move(lane)};
}

Task<DonationRef> EconomyNakamaSystem::RequestDonationAsync(std::string donationId) {
  co_return (co_await Call<DonationAck>(RpcIdRequestDonation, {{"donation_id", donationId}})).Donation;
}

Task<> EconomyNakamaSystem::DonateAsync(std::string donationId, std::string userId) {
  return MergeChange(Call<EconomyUpdateAck>(RpcIdDonate, {{"donation_id", donationId}, {"user_id", userId}}));
}

Task<ById<Donation>> EconomyNakamaSystem::ClaimDonationsAsync(std::vector<std::string> donationIds) {
  return KeyedBy(&Donation::Id, Call<DonationsList>(RpcIdClaimDonations, {{"donation_ids", donationIds}}));
}

Task<ById<Donation>> EconomyNakamaSystem::GetDonationsAsync(std::vector<std::string> ids) {
  return KeyedBy(&Donation::UserId,
                 Call<DonationsList>(RpcIdGetDonations, {{"ids", ids}}, Nakama::SafeToRepeat::Yes));
}

Task<ById<Donation>> EconomyNakamaSystem::GetDonationsAsync(std::shared_ptr<TeamNakamaSystem> teamSystem) {
  // A team already loaded is used as it stands, without asking the backend again.
  if (teamSystem->Team() == TeamNakamaSystem::UninitializedTeam()) co_await teamSystem->RefreshAsync();
  std::vector<std::string> ids;
  for (const auto& member : teamSystem->TeamMembers()) ids.push_back(member.first);
  co_return co_await GetDonationsAsync(std::move(ids));
}

// Keeps the default of no repeat, unlike the status call below.
Task<PlacementStatus> EconomyNakamaSystem::PlacementStartAsync(std::string placementId) {
  return Call<PlacementStatus>(RpcIdPlacementStart, {{"placement_id", placementId}});
}

Task<PlacementStatus> EconomyNakamaSystem::PlacementStatusAsync(std::string placementId,
                                                                std::string rewardId) {
  return Call<PlacementStatus>(RpcIdPlacementStatus, {{"placement_id", placementId}, {"reward_id", rewardId}},
                               Nakama::SafeToRepeat::Yes);
}

Task<PlacementStatus> EconomyNakamaSystem::PollPlacementStatusAsync(std::string placementId,
                                                                    std::string rewardId, uint32_t attempts,
                                                                    uint32_t intervalMilliseconds) {
  const auto poll = std::make_shared<Poll>(Poll{attempts});
  // Divided as floating point, so 500 ms gives 0.5 seconds and not 0.
  const double interval = intervalMilliseconds / 1000.0;
  // This coroutine keeps the service alive, and the timer has stopped by the time it ends.
  Repeat(
      interval, interval, [=, this] { Weigh(poll, PlacementStatusAsync(placementId, rewardId)); },
      poll->timer);
  co_return co_await poll->result.GetTask();
}

}  // namespace Vorne::Roz

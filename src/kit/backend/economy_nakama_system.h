#pragma once

#include "kit/backend/backend_system.h"
#include "kit/backend/economy_records.h"

namespace Vorne::Roz {

class TeamNakamaSystem;

enum class StoreType { AppleAppStore = 1, GooglePlay = 2 };

// The wallet, inventory, store, video placements and donations. The backend decides every change; this
// merges its replies into caches that the game reads at once.
class EconomyNakamaSystem final : public BackendSystem {
 public:
  static constexpr char RpcIdClaimDonations[] = "Vorne.Roz.EconomyNakamaSystem.ClaimDonationsAsync";
  static constexpr char RpcIdConsume[] = "Vorne.Roz.EconomyNakamaSystem.ConsumeAsync";
  static constexpr char RpcIdDonate[] = "Vorne.Roz.EconomyNakamaSystem.DonateAsync";
  static constexpr char RpcIdGetDonations[] = "Vorne.Roz.EconomyNakamaSystem.GetDonationsAsync";
  static constexpr char RpcIdGetStore[] = "Vorne.Roz.EconomyNakamaSystem.GetStoreAsync";
  static constexpr char RpcIdGrant[] = "Vorne.Roz.EconomyNakamaSystem.GrantAsync";
  static constexpr char RpcIdListInventory[] = "Vorne.Roz.EconomyNakamaSystem.ListInventoryAsync";
  static constexpr char RpcIdPlacementStart[] = "Vorne.Roz.EconomyNakamaSystem.PlacementStartAsync";
  static constexpr char RpcIdPlacementStatus[] = "Vorne.Roz.EconomyNakamaSystem.PlacementStatusAsync";
  static constexpr char RpcIdPurchaseStoreItem[] = "Vorne.Roz.EconomyNakamaSystem.PurchaseStoreItemAsync";
  static constexpr char RpcIdRemoveCollectables[] = "Vorne.Roz.EconomyNakamaSystem.RemoveCollectablesAsync";
  static constexpr char RpcIdRequestDonation[] = "Vorne.Roz.EconomyNakamaSystem.RequestDonationAsync";

  // Seconds after a failed purchase of unknown outcome at which the wallet and the store are read again, each
  // counted from the read before.
  static constexpr double kReadAgainSeconds[] = {0, 5, 10, 15, 30};
  // Between reads that find no backend.
  static constexpr double kFirstPauseSeconds = 1, kLongestPauseSeconds = 30;

  using StoreType = Roz::StoreType;
  using BackendSystem::BackendSystem;

  std::string Name() const override { return "EconomyNakamaSystem"; }

  // Raised when the caches change by what no caller awaits: a kept write that landed, or a read after a
  // purchase that failed.
  Event<> Changed;

  const Amounts& Wallet() const { return wallet_; }
  // 0 for a currency that the wallet lacks.
  int64_t Balance(const std::string& currency) const {
    return wallet_.contains(currency) ? wallet_.at(currency) : 0;
  }
  const ById<Consumable>& Consumables() const { return consumables_; }
  // In the order of their ids.
  const std::vector<StoreItemRef>& StoreItems() const { return storeItems_; }

  Task<> RefreshWalletAsync();
  Task<> RefreshStoreAsync(StoreType store);
  // Both at once.
  Task<> RefreshAsync(StoreType store);

  // A purchase may name a key: the backend applies each key once, and answers a repeat as a success. The
  // receipt is the app store's JSON, of which "Payload" is sent; empty for an item paid in currencies. When
  // it fails, the wallet and the store are read again; when nothing says whether the backend applied it, also
  // a few times over the minute after the backend answers again, so that a purchase that lands late shows.
  Task<> PurchaseStoreItemAsync(std::string itemId, StoreType store, std::string receipt = {},
                                std::string key = {});

  // Grants and uses go to the backend only as writes that are kept until they land (in `lane`). Their
  // replies reach the caches as they land, in this run or a later one.
  static Nakama::PendingWrite GrantWrite(Amounts currencies, std::string key, std::string lane);
  static Nakama::PendingWrite ConsumeWrite(Amounts consumables, std::string key, std::string lane);

  // Null when the reply has none.
  Task<DonationRef> RequestDonationAsync(std::string donationId);
  // `userId` is the member who asked.
  Task<> DonateAsync(std::string donationId, std::string userId);
  // By donation id. The wallet is not updated.
  Task<ById<Donation>> ClaimDonationsAsync(std::vector<std::string> donationIds);
  // By user id: the donations of those players, or of the team's members.
  Task<ById<Donation>> GetDonationsAsync(std::vector<std::string> ids);
  Task<ById<Donation>> GetDonationsAsync(std::shared_ptr<TeamNakamaSystem> teamSystem);

  Task<PlacementStatus> PlacementStartAsync(std::string placementId);
  Task<PlacementStatus> PlacementStatusAsync(std::string placementId, std::string rewardId);
  // Asks once per interval until the viewing is rewarded. Ends cancelled after `attempts` + 1 other answers,
  // and fails with the first call that fails.
  Task<PlacementStatus> PollPlacementStatusAsync(std::string placementId, std::string rewardId,
                                                 uint32_t attempts, uint32_t intervalMilliseconds);

 private:
  void OnInitialize() override;
  Task<> MergeChange(Task<EconomyUpdateAck> reply);
  void MergeAck(const EconomyUpdateAck& ack);
  void MergeLanded(const Nakama::PendingWrite& write, const std::string& payload);
  void MergeInventory(const Inventory& inventory);
  void MergeWallet(const AmountTexts& wallet);
  Task<> ReadAgainAfterFailure(StoreType store, bool refused);

  Amounts wallet_;
  ById<Consumable> consumables_;
  ById<Collectable> collectables_;
  ById<Donation> donations_;
  std::vector<StoreItemRef> storeItems_;
  std::vector<std::shared_ptr<IPlacement>> placements_;
  Subscription landed_;
  // Counts the purchases of unknown outcome.
  uint64_t unknownOutcomes_ = 0;
};

}  // namespace Vorne::Roz

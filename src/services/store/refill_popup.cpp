#include "services/store/refill_popup.h"

#include <set>

#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/game_system.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "services/ads/iron_source_system.h"
#include "services/store/catalogue.h"
#include "services/store/keyed_purchase.h"

namespace Vorne::Client::Popups {

namespace {

constexpr int kSortingOrder = 50;

GameCoordinator& Game() { return GameCoordinator::Instance(); }

// The keys of the purchases that are being sent again until the backend answers, whichever popup sent them:
// one may outlive its popup, and another popup of the same box waits for it.
std::set<std::string>& OnTheirWay() {
  static std::set<std::string> keys;
  return keys;
}

// Counts its key among those on their way while it lives; a purchase abandoned at shutdown goes with it.
class KeyOnItsWay {
 public:
  explicit KeyOnItsWay(std::string key) : key_(std::move(key)) { OnTheirWay().insert(key_); }
  KeyOnItsWay(const KeyOnItsWay&) = delete;
  KeyOnItsWay& operator=(const KeyOnItsWay&) = delete;
  ~KeyOnItsWay() { OnTheirWay().erase(key_); }

 private:
  std::string key_;
};

void ShowError() {
  Game().UISystem->ShowPopup(PopupType::ErrorPopup,
                             [](IPopup& popup) { popup.As<BasePopup>().SetSortingOrder(kSortingOrder + 1); });
}

bool CanWatchAd() {
  const bool ready = Game().IronSourceSystem->IsRewardedVideoReady();
  const bool capped = Game().IronSourceSystem->IsRewardedVideoPlacementCapped(kFreeRefillPlacement);
  if (ready && !capped) return true;
  Game().logger->InfoFormat("No ads?, is placement: pv_free_refill capped? = {0}, isReady = {1}", capped,
                            ready);
  return false;
}

}  // namespace

void RefillPopup::OnEnable() {
  Game().UISystem->ShowOverlay(OverlayType::CurrencyOverlay);
  SetSortingOrder(kSortingOrder);
  WhileEnabled(CustomEvents::Get().OnRVRewardEarned,
               [this](const std::string& placement) { RVRewardEarned(placement); });
  WhileEnabled(CustomEvents::Get().WalletUpdated, [this] { OnWalletUpdated(); });
}

void RefillPopup::Setup(std::shared_ptr<Roz::EconomyNakamaSystem> economyNakamaSystem, DayRef currentDay,
                        SpawnerBoxDataRef spawner, RefillCallback OnComplete,
                        std::function<void()> OnClosed) {
  // First, so that nothing below can leave the player without a way out.
  WhileEnabled(close->onClick, [this, OnClosed] {
    if (OnClosed) OnClosed();
    OnClose();
  });
  _economyNakamaSystem = std::move(economyNakamaSystem);
  _currentDay = currentDay;
  _spawnerToRefill = spawner;
  _onSpawnerRefilledEvent = OnComplete;
  refillsSeen_ = _currentDay->refillsMade;

  if (const auto ticket = Catalogue::Ticket(_economyNakamaSystem->StoreItems())) {
    ticketPrice_ = Catalogue::CoinPrice(*ticket);
    buyTicketText->SetText(fmt::format("BUY ( {0} )", *ticketPrice_));
  }
  watchInitState = CanWatchAd();
  LockButtons(false);

  WhileEnabled(useTicket->onClick, [=, this] { UseRefillTicket(spawner, OnComplete); });
  WhileEnabled(buyTicket->onClick, [=, this] { BuyAndUseRefillTicket(spawner, OnComplete); });
  WhileEnabled(watchAd->onClick, [this] { WatchAd(); });
  WhileEnabled(askHelp->onClick, [=, this] { OnAskHelp(currentDay); });
}

void RefillPopup::OnClose() {
  if (!IsOpen()) return;
  closed_ = true;
  Game().UISystem->HideOverlay(OverlayType::CurrencyOverlay);
  Hide();
}

void RefillPopup::LockButtons(bool lock) {
  locked_ = lock;
  if (!IsOpen() || !_economyNakamaSystem) return;
  const bool onItsWay = IsOnItsWay();
  header->SetText(onItsWay ? "Your refill is on its way!"
                           : std::to_string(Tickets()) + " Tickets in inventory!");
  lock = lock || onItsWay;
  useInitState = Tickets() > 0;
  buyInitState = ticketPrice_ && _economyNakamaSystem->Balance(Constants::WALLET_COINS) >= *ticketPrice_;
  useTicket->interactable = !lock && useInitState;
  buyTicket->interactable = !lock && buyInitState;
  watchAd->interactable = !lock && watchInitState;
  askHelp->interactable = !lock;
}

void RefillPopup::OnWalletUpdated() {
  if (!IsOpen() || !_economyNakamaSystem) return;
  // A refill that the player was told had failed may land after all.
  if (TakeRefill(_spawnerToRefill, _onSpawnerRefilledEvent)) return;
  // One sent from an earlier popup of this box has landed.
  if (_currentDay->refillsMade != refillsSeen_) return OnClose();
  LockButtons(locked_);
}

Task<> RefillPopup::UseRefillTicket(SpawnerBoxDataRef spawner, RefillCallback OnComplete) {
  BeginWait();
  if (Tickets() > 0) co_await SpendTicketOn(spawner, OnComplete);
  EndWait();
}

Task<> RefillPopup::BuyAndUseRefillTicket(SpawnerBoxDataRef spawner, RefillCallback OnComplete) {
  BeginWait();
  const bool bought =
      co_await Purchase(Catalogue::kTicketId, RefillKey(*spawner, "-ticket"), Catalogue::kTicketId);
  if (bought) {
    Game().audioSystem->Play(SoundType::SpendCoinsSFX);
    if (Tickets() > 0) co_await SpendTicketOn(spawner, OnComplete);
  }
  EndWait();
  if (!bought) {
    if (IsOpen()) ShowError();
    co_return;
  }
  co_await RefreshEconomy();
  CustomEvents::Get().WalletUpdated.Raise();
}

Task<> RefillPopup::SpendTicketOn(SpawnerBoxDataRef spawner, RefillCallback OnComplete) {
  const std::string itemId = Catalogue::kRefillIdPrefix + spawner->name;
  // A key whose refill was made and used up before is answered as a repeat, and fills nothing: a game that
  // died before that reply did not count it. The next key is then this refill's.
  for (int tries = 0; tries < 2; ++tries) {
    if (!co_await Purchase(itemId, RefillKey(*spawner), spawner->name)) {
      if (!refilled_ && IsOpen()) ShowError();
      co_return;
    }
    if (TakeRefill(spawner, OnComplete)) co_return;
    refillsSeen_ = ++_currentDay->refillsMade;
  }
  ShowError();
}

bool RefillPopup::TakeRefill(const SpawnerBoxDataRef& spawner, const RefillCallback& OnComplete) {
  if (refilled_) return true;
  if (EconomyCount(*spawner) <= spawner->currentCount) return false;
  refilled_ = true;
  spawner->currentCount = EconomyCount(*spawner);
  ++_currentDay->refillsMade;
  CustomEvents::Get().WalletUpdated.Raise();
  OnComplete(spawner);
  OnClose();
  return true;
}

std::string RefillPopup::RefillKey(const SpawnerBoxData& spawner, const std::string& suffix) const {
  return _currentDay->KeyOf(fmt::format("refill-{}-{}{}", spawner.name, _currentDay->refillsMade, suffix));
}

Task<bool> RefillPopup::Purchase(std::string itemId, std::string key, std::string what) {
  // The repeats go on after the popup has closed: the player was told that the refill is on its way.
  std::optional<KeyOnItsWay> onItsWay;
  const bool bought = co_await PurchaseUntilAnswered(_economyNakamaSystem, itemId, key, what, [&, this] {
    if (!onItsWay) onItsWay.emplace(key);
    // The loading overlay would keep the player from closing the popup.
    HideLoading();
    LockButtons(true);
  });
  // Another popup of the box may be waiting for a refusal.
  if (!bought && onItsWay) {
    onItsWay.reset();
    CustomEvents::Get().WalletUpdated.Raise();
  }
  co_return bought;
}

Task<> RefillPopup::RefreshEconomy() {
  try {
    co_await _economyNakamaSystem->RefreshAsync(Constants::GetStoreType());
  } catch (const std::exception& error) {
    Game().logger->ErrorFormat("Couldn't refresh the economy, {0}", Describe(error));
  }
}

// The buttons stay locked until the reward comes, so that it cannot find the box already filled.
Task<> RefillPopup::WatchAd() {
  LockButtons(true);
  const auto ads = Game().IronSourceSystem;
  ads->ClearRewardedVideoServerParams();
  try {
    const Roz::PlacementStatus status =
        co_await _economyNakamaSystem->PlacementStartAsync(kFreeRefillPlacement);
    Game().logger->Info("Starting Placement Async with: \"reward_id\": " + status.RewardId);
    // The day has resumed, and a video must not break into it.
    if (!IsOpen()) co_return;
    ads->SetRewardedVideoServerParams({{"reward_id", status.RewardId}});
    ads->ShowRewardedVideo(kFreeRefillPlacement);
  } catch (const std::exception& error) {
    Game().logger->ErrorFormat("Couldn't start the video, {0}", Describe(error));
  }
}

void RefillPopup::RVRewardEarned(const std::string& placement) {
  if (placement == kFreeRefillPlacement && _spawnerToRefill && IsOpen())
    UseRefillTicket(_spawnerToRefill, _onSpawnerRefilledEvent);
}

void RefillPopup::OnAskHelp(const DayRef& currentDay) {
  LockButtons(true);
  if (Game().teamNakamaSystem->HasTeam()) {
    Game().mergeSystem->OnDayExited(currentDay);
    Game().gameSystem->NavigateToTeamsFromGameplay();
    OnClose();
  } else {
    ShowNotice({.message = "Need to be in a team to ask for help",
                .size = {{1200, 600}},
                .sortingOrder = SortingOrder() + 1});
    LockButtons(false);
  }
}

void RefillPopup::BeginWait() {
  LockButtons(true);
  loading_ = true;
  Game().UISystem->ShowOverlay(OverlayType::LoadingOverlay);
}

void RefillPopup::EndWait() {
  HideLoading();
  LockButtons(false);
}

void RefillPopup::HideLoading() {
  if (std::exchange(loading_, false)) Game().UISystem->HideOverlay(OverlayType::LoadingOverlay);
}

int RefillPopup::EconomyCount(const SpawnerBoxData& spawner) const {
  const auto& consumables = _economyNakamaSystem->Consumables();
  return consumables.contains(spawner.name) ? int(consumables.at(spawner.name)->Count()) : 0;
}

bool RefillPopup::IsOnItsWay() const {
  return _spawnerToRefill && (OnTheirWay().contains(RefillKey(*_spawnerToRefill)) ||
                              OnTheirWay().contains(RefillKey(*_spawnerToRefill, "-ticket")));
}

int64_t RefillPopup::Tickets() const { return _economyNakamaSystem->Balance(Constants::WALLET_TICKETS); }

}  // namespace Vorne::Client::Popups

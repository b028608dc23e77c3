#pragma once

#include "frame/ui/views.h"
#include "gameplay/day/day.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Vorne::Roz {
class EconomyNakamaSystem;
}

namespace Vorne::Client::Popups {

// Offers four ways to fill an empty spawn box: a ticket, a ticket bought with coins, a video that pays a
// ticket, or leaving the day to ask the team. A refill that is under way completes even if the popup is
// closed.
//
// A refill is one purchase however often the player asks for it: its key names the day, the box and the
// day's count of refills, which moves on only once the box is full. So a tap after a failure that may not
// have been one is the same purchase again, and the backend charges for it once. The popup draws no
// conclusion from the economy but one: a box that it holds fuller than the day's has been refilled.
class RefillPopup final : public BasePopup {
 public:
  using RefillCallback = std::function<void(const SpawnerBoxDataRef&)>;

  Handle<Text> header, buyTicketText;
  Handle<Button> useTicket, buyTicket, watchAd, askHelp, close;

  PopupType popupType() const override { return PopupType::RefillPopup; }

  // `OnComplete` follows a refill, and `OnClosed` (which may be empty) the close button.
  void Setup(std::shared_ptr<Roz::EconomyNakamaSystem> economyNakamaSystem, DayRef currentDay,
             SpawnerBoxDataRef spawner, RefillCallback OnComplete, std::function<void()> OnClosed);

 private:
  void OnEnable() override;
  void OnClose();
  // The close button is never locked. Unlocked, the use and buy buttons follow the wallet.
  void LockButtons(bool lock);
  void OnWalletUpdated();

  Task<> UseRefillTicket(SpawnerBoxDataRef spawner, RefillCallback OnComplete);
  Task<> BuyAndUseRefillTicket(SpawnerBoxDataRef spawner, RefillCallback OnComplete);
  Task<> WatchAd();
  void RVRewardEarned(const std::string& placement);
  void OnAskHelp(const DayRef& currentDay);

  Task<> SpendTicketOn(SpawnerBoxDataRef spawner, RefillCallback OnComplete);
  // Once the economy holds the box fuller than the day does: the box takes the economy's count, and the
  // refill is done. Answers whether it is.
  bool TakeRefill(const SpawnerBoxDataRef& spawner, const RefillCallback& OnComplete);
  // The key of the box's refill; with a suffix, of something bought for it.
  std::string RefillKey(const SpawnerBoxData& spawner, const std::string& suffix = "") const;
  // These two log a failure and go on. `what` names the item in the log.
  // Sends the keyed purchase again until the backend answers it, telling the player meanwhile that it is on
  // its way. False once refused.
  Task<bool> Purchase(std::string itemId, std::string key, std::string what);
  Task<> RefreshEconomy();
  void BeginWait();
  void EndWait();
  void HideLoading();
  int EconomyCount(const SpawnerBoxData& spawner) const;
  int64_t Tickets() const;
  // A purchase for this box's refill is being sent again, from this popup or an earlier one.
  bool IsOnItsWay() const;
  bool IsOpen() const { return IsAlive() && !closed_; }

  std::shared_ptr<Roz::EconomyNakamaSystem> _economyNakamaSystem;
  DayRef _currentDay;
  SpawnerBoxDataRef _spawnerToRefill;
  RefillCallback _onSpawnerRefilledEvent;
  // In coins; none when no ticket is on sale.
  std::optional<int64_t> ticketPrice_;
  // What unlocking restores.
  bool useInitState = false, buyInitState = false, watchInitState = false;
  bool locked_ = false, closed_ = false, refilled_ = false, loading_ = false;
  // The day's count of refills as this popup last knew it: one made elsewhere since has filled the box.
  int refillsSeen_ = 0;
};

}  // namespace Vorne::Client::Popups

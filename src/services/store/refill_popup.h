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
  // The close button is never locked.
  void LockButtons(bool lock);

  Task<> UseRefillTicket(SpawnerBoxDataRef spawner, RefillCallback OnComplete);
  Task<> BuyAndUseRefillTicket(SpawnerBoxDataRef spawner, RefillCallback OnComplete);
  Task<> WatchAd();
  void RVRewardEarned(const std::string& placement);
  void OnAskHelp(const DayRef& currentDay);

  Task<> SpendTicketOn(SpawnerBoxDataRef spawner, RefillCallback OnComplete);
  // These two log a failure and go on. `what` names the item in the log.
  Task<bool> Purchase(std::string itemId, std::string what);
  Task<> RefreshEconomy();
  void BeginWait();
  void EndWait();
  int EconomyCount(const SpawnerBoxData& spawner) const;
  int64_t Tickets() const;
  bool IsOpen() const { return IsAlive() && !closed_; }

  std::shared_ptr<Roz::EconomyNakamaSystem> _economyNakamaSystem;
  SpawnerBoxDataRef _spawnerToRefill;
  RefillCallback _onSpawnerRefilledEvent;
  // What unlocking restores.
  bool useInitState = false, buyInitState = false, watchInitState = false;
  bool closed_ = false;
};

}  // namespace Vorne::Client::Popups

#pragma once

// The day session: it starts a day from the backend's records, grants what the day earns, reports the use of
// the spawn boxes to the economy and saves the day.
//
// Its writes run detached. Saves go out one after another, as do reports of box use; quitting and the next
// day's start wait for both. The day is saved with each paid order and sale, so that a game that dies
// resumes after what it was paid for. A grant or save whose connection was refused, as while the backend
// restarts, is sent again for a minute.

#include <functional>
#include <map>
#include <optional>

#include "gameplay/day/order_creator.h"
#include "kit/systems/roles.h"
namespace Vorne::Roz {
class EconomyNakamaSystem;
class NakamaSystem;
}  // namespace Vorne::Roz

namespace Vorne::Client {

class MergeSystem final : public Roz::IInitializeSystem,
                          public Roz::IApplicationPauseSystem,
                          public std::enable_shared_from_this<MergeSystem> {
 public:
  using RefillCallback = std::function<void(const SpawnerBoxDataRef&)>;

  MergeSystem(std::shared_ptr<Roz::NakamaSystem> nakama, std::shared_ptr<Roz::EconomyNakamaSystem> economy,
              std::shared_ptr<Roz::ILogger> logger);

  std::string Name() const override { return "MergeSystem"; }
  bool IsInitialized() const { return orderCreator_.has_value(); }
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger&, const std::exception_ptr&) override {}
  Task<> PauseAsync() override;
  Task<> ResumeAsync() override { return {}; }

  // The day last started. Null, with an error logged, before the first.
  DayRef GetDay() const;
  // Resumes the saved day or makes a new one, behind the loading screen. If the backend cannot say which, no
  // day starts and the player is told.
  Task<> StartGame();
  // Also true when there is no saved day, or it cannot be read.
  Task<bool> CheckIfLastDayWasCompleted();

  // Offers to refill an empty box. One of the two callbacks follows, unless the player leaves the day.
  Task<> RefillSpawner(SpawnerBoxDataRef spawner, RefillCallback OnComplete,
                       std::function<void()> OnPopupClosed);
  void AddCoins(int coins);
  // Grants coins earned in the day (a delivered order's, a sale's) and, in the same step, saves the day as it
  // stands after them, so that a game that dies afterwards does not earn them again. The day's last order is
  // saved with its completion.
  void PayAndSave(const Day& day, int coins);
  void OnDayCompleted(const DayRef& currentDay);
  // Saves an unfinished day and reports its box use. A completed day is left as it is.
  void OnDayExited(const DayRef& currentDay);

 private:
  Task<> PrepareDay();
  // A completed day whose score is not on the board yet gets it written first; until that lands, no day
  // starts.
  Task<DayRef> GetDayData(int dayNumber);
  // Null for a save that is absent or unusable; fails when the backend does not answer.
  Task<DayRef> LoadDayData();
  void SaveDayData(const Day& currentDayData);
  Task<> WriteAfter(Task<> earlierSave, std::string json);
  void SetPersistentDataFromPreviousDay(Day& day, const Day* loadedDay) const;

  Task<> ConsumeSpawner();
  Task<> ConsumeAfter(Task<> earlierFlush);
  Task<> GrantCurrencies(int coins, int likes, int stars);
  void OnDoneRefillingSpawner(const SpawnerBoxData& FilledSpawner);
  int EconomyCount(const std::string& box) const;

  std::shared_ptr<Roz::NakamaSystem> nakama_;
  std::shared_ptr<Roz::EconomyNakamaSystem> economy_;
  std::shared_ptr<Roz::ILogger> _logger;
  std::optional<OrderCreator> orderCreator_;
  DayRef _currentDay;
  // The count that the economy is known to hold for each box. What a box has less is use not yet reported.
  std::map<std::string, int> _spawnersSinceLastConsumption;
  // The last report failed, and may or may not have been applied.
  bool countsInDoubt_ = false;
  bool starting_ = false;
  // The latest of each kind of write. They never fail.
  Task<> scoreWrite_, save_, flush_;
};

}  // namespace Vorne::Client

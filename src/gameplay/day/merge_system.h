#pragma once

// The day session: it starts a day from the backend's records, grants what the day earns, reports the use of
// the spawn boxes to the economy and saves the day.
//
// Its writes are the backend session's pending writes: each is kept in the profile and sent until it lands,
// across kills of the game, and nothing waits for them but the next day's start and quitting. A grant
// names what it pays for (an order, a sale, a day's completion), taken from the day, so the backend pays it
// once however often it arrives. The day is saved with each paid order and sale, in the same step as the
// grant, so a game that dies resumes after what it was paid for; each save expects the version that the one
// before left, and where another got there first the further day stays.

#include <functional>
#include <map>
#include <optional>

#include "gameplay/day/order_creator.h"
#include "kit/systems/roles.h"
#include "platform/backend/pending_writes.h"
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
  // This run's day, else the saved one; null when none is saved. Fails when the save cannot be read.
  Task<DayRef> GetLastDay();
  // At once: this run's day, else the save last read in this run; null when neither is known.
  DayRef KnownLastDay() const;
  // The day that Play starts after that day, as far as the day itself tells: the same while it is unfinished.
  static int NextDayNumber(const Day& last);
  // The day that Play starts after that day (null: none is saved): the unfinished one, or the one after the
  // last completed raised to the board's number. When the board cannot be read, the saved day alone tells;
  // fails only when nothing does.
  Task<int> GetDayToPlay(DayRef last);

  // Offers to refill an empty box. One of the two callbacks follows, unless the player leaves the day.
  Task<> RefillSpawner(SpawnerBoxDataRef spawner, RefillCallback OnComplete,
                       std::function<void()> OnPopupClosed);
  // What coins are paid for, which names the payment.
  enum class Earning { Order, Sale };

  // Grants coins earned in the day (the order just delivered, or a sale, which it counts) and, in the same
  // step, saves the day as it stands after them, so that a game that dies afterwards does not earn them
  // again. So the tutorial ends with its order paid, and a day saved past its last order but not yet
  // completed completes at its next start.
  void PayAndSave(Day& day, int coins, Earning earning);
  // The spawns of the current day that no kept report holds yet. A game that dies now loses them, and the
  // items they made with them.
  int UnreportedUses() const;
  void OnDayCompleted(const DayRef& currentDay);
  // Saves an unfinished day and reports its box use. A completed day is left as it is.
  void OnDayExited(const DayRef& currentDay);

 private:
  using Writes = std::vector<Nakama::PendingWrite>;

  Task<> PrepareDay();
  // The loaded day while it is unfinished, otherwise a new day of that number.
  DayRef GetDayData(int dayNumber, const DayRef& loaded);
  // Null for a save that is absent or unusable; fails when the backend does not answer.
  Task<DayRef> LoadDayData();
  void SaveDayData(const Day& currentDayData);
  Nakama::PendingWrite SaveWrite(const Day& day) const;
  void SetPersistentDataFromPreviousDay(Day& day, const Day* loadedDay) const;

  // Reports the use of the boxes since the last report, without waiting.
  void ConsumeSpawner();
  // The boxes' use since the last report, which from now on counts as reported.
  Writes TakeUse();
  Nakama::PendingWrite GrantWrite(int coins, int likes, int stars, const std::string& key) const;
  // Keeps the writes; the game does not quit before they land, or for 2 s.
  void Send(Writes writes);
  void OnDoneRefillingSpawner(const SpawnerBoxData& FilledSpawner);
  int EconomyCount(const std::string& box) const;

  std::shared_ptr<Roz::NakamaSystem> nakama_;
  std::shared_ptr<Roz::EconomyNakamaSystem> economy_;
  std::shared_ptr<Roz::ILogger> _logger;
  std::optional<OrderCreator> orderCreator_;
  DayRef _currentDay;
  DayRef lastSaved_;
  // The count that the economy will hold for each box once the reports under way land. What a box has less
  // is use not yet reported.
  std::map<std::string, int> _spawnersSinceLastConsumption;
  bool starting_ = false;
};

}  // namespace Vorne::Client

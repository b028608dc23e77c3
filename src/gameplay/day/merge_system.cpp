#include "gameplay/day/merge_system.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/startup/data_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/startup/game_system.h"
#include "frame/startup/vorne_fps.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/day_json.h"
#include "gameplay/day/game_play_data.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/day/write_lanes.h"
#include "gameplay/tutorial/ftue_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/core/random.h"
#include "platform/core/waits.h"
#include "platform/device/preferences.h"
#include "platform/engine.h"
#include "services/notifications/in_app_review_system.h"
#include "services/store/refill_popup.h"

namespace Vorne::Client {

namespace {

constexpr const char* kSaveCollection = "saves";
constexpr const char* kSpawnerCategory = "spawner";

GameCoordinator& Services() { return GameCoordinator::Instance(); }

// A save that found another in its place keeps whichever day is further on: a later day, a completed one,
// more orders or more sales. A tie keeps the newer.
bool IsFurtherOn(const Day& day, const Day& than) {
  const auto progress = [](const Day& of) {
    return std::tuple(of.dayNumber, of.isCompleted, of.currentOrderIndex, of.salesMade);
  };
  return progress(day) > progress(than);
}

bool KeepsStoredDay(const Nakama::PendingWrite& mine, const std::string& stored) {
  try {
    return IsFurtherOn(*DayFromJson(stored), *DayFromJson(mine.body));
  } catch (const FormatException&) {
    return false;
  }
}

Task<> Landing(Task<std::string> landed) { co_await landed; }

// Keeps the game from quitting under a write whose failure is not the player's concern. Never fails.
Task<> SeeThrough(Task<> write) {
  Engine::Get().HoldQuitFor(write);
  try {
    co_await write;
  } catch (const std::exception& error) {
    Services().logger->Warn(Describe(error));
  }
}

Task<> ShowLoadingScreen() {
  const auto ui = Services().UISystem;
  while (ui->onScreenTransition()) co_await Yield();
  ui->ShowScreen(ScreenType::LoadingScreen, false);
  while (ui->onScreenTransition()) co_await Yield();
}

// The tutorial's one merge makes this item.
void AskForTutorialItem(Order& order) {
  order.items.front().id = "R2A1L3";
  order.items.front().level = 3;
  order.SetItemIds();
}

bool IsReviewMoment(int dayNumber) {
  const int interval = Preferences::Get().HasKey(Constants::PP_KEY_RATE_APP_RESPONSE) ? 10 : 5;
  return dayNumber > 4 && dayNumber % interval == 0;
}

}  // namespace

MergeSystem::MergeSystem(std::shared_ptr<Roz::NakamaSystem> nakama,
                         std::shared_ptr<Roz::EconomyNakamaSystem> economy,
                         std::shared_ptr<Roz::ILogger> logger)
    : nakama_(std::move(nakama)), economy_(std::move(economy)), _logger(std::move(logger)) {
  nakama_->Writes().KeepsStored = KeepsStoredDay;
}

Task<> MergeSystem::InitializeAsync() {
  if (!orderCreator_) orderCreator_.emplace();
  return {};
}

Task<> MergeSystem::PauseAsync() {
  ConsumeSpawner();
  return {};
}

DayRef MergeSystem::GetDay() const {
  if (!_currentDay) _logger->Error("Trying to get the day info before it was set!");
  return _currentDay;
}

Task<> MergeSystem::StartGame() {
  if (std::exchange(starting_, true)) co_return;
  const bool fromMenu = Services().UISystem->IsShowing(ScreenType::MainMenuScreen);
  const Task<> loadingScreen = ShowLoadingScreen();
  bool ready = false;
  try {
    co_await PrepareDay();
    ready = true;
  } catch (const std::exception& error) {
    _logger->ErrorFormat("The day could not be started: {0}", Describe(error));
  }
  co_await loadingScreen;
  starting_ = false;

  if (ready) {
    Services().gameSystem->StartGame();
    VorneFPS::StartAvgCalculations(true);
  } else if (fromMenu) {
    Services().gameSystem->LoadMenu();
    Services().UISystem->ShowPopup(PopupType::ErrorPopup);
  } else {
    Services().ShowNoInternetPopup();
  }
}

Task<> MergeSystem::PrepareDay() {
  // What the last day still has to tell the backend comes first, since the reads below depend on it. The
  // score does not: the saved day tells the number too.
  ConsumeSpawner();
  // Reports that an earlier run left reach the economy's counts as they land.
  co_await nakama_->Writes().SendNow({WriteLanes::kEconomy, WriteLanes::kDaySave});
  if (economy_->StoreItems().empty()) co_await economy_->RefreshStoreAsync(Constants::GetStoreType());

  const DayRef loaded = co_await LoadDayData();
  _currentDay = GetDayData(co_await GetDayToPlay(loaded), loaded);
  FtueSystem& tutorial = *Services().FtueSystem();
  if (!tutorial.IsFtueFinished() && _currentDay->currentOrderIndex > 0) tutorial.Skip();
  if (!tutorial.IsFtueFinished()) AskForTutorialItem(_currentDay->orders.front());
  // Kept before it pays anything, so that every start of this day, after a kill or on another device, finds
  // its id again and pays under the same keys. The tutorial keeps no more than this until its order is paid.
  if (_currentDay != loaded) SaveDayData(*_currentDay);
}

DayRef MergeSystem::KnownLastDay() const { return _currentDay ? _currentDay : lastSaved_; }

// The day of this run is the latest, whether or not its save has landed yet.
Task<DayRef> MergeSystem::GetLastDay() {
  if (_currentDay) co_return _currentDay;
  co_return co_await LoadDayData();
}

int MergeSystem::NextDayNumber(const Day& last) {
  return last.isCompleted ? last.dayNumber + 1 : last.dayNumber;
}

Task<int> MergeSystem::GetDayToPlay(DayRef last) {
  if (last && !last->isCompleted) co_return last->dayNumber;
  try {
    // The completion's score may not be on the board yet. Without the saved day, the completed day would be
    // played and paid again.
    const int board = co_await Services().dataSystem->gamePlayData->GetCurrentDayNumber();
    co_return last ? std::max(board, NextDayNumber(*last)) : board;
  } catch (const std::exception& error) {
    if (!last) throw;
    _logger->Warn("The board cannot be read, so the saved day gives the next: " + Describe(error));
  }
  co_return NextDayNumber(*last);
}

DayRef MergeSystem::GetDayData(int dayNumber, const DayRef& loaded) {
  const bool resumes = loaded && !loaded->isCompleted;
  if (resumes) Services().analytics->DayStarted(std::to_string(dayNumber));
  const DayRef day = resumes ? loaded : orderCreator_->GetCurrentDayInfo(dayNumber);
  SetPersistentDataFromPreviousDay(*day, loaded.get());
  for (const auto& box : day->spawnerBoxDataDic) _spawnersSinceLastConsumption[box->name] = box->currentCount;
  return day;
}

Task<DayRef> MergeSystem::LoadDayData() {
  const auto report = [this](const std::exception& error) {
    _logger->ErrorFormat("Something went wrong getting the saved day: {0}", Describe(error));
  };
  Nakama::ApiStorageObjects stored;
  try {
    stored = co_await nakama_->Client().ReadStorageObjectsAsync(
        nakama_->Session(), {{kSaveCollection, Constants::STORATE_DAY_PROGRESS_KEY, nakama_->UserId()}});
  } catch (const std::exception& error) {
    report(error);
    throw;
  }
  // With no save under way, the next one expects what this found.
  if (!nakama_->Writes().HasPending(WriteLanes::kDaySave))
    nakama_->Writes().KnowVersion(kSaveCollection, Constants::STORATE_DAY_PROGRESS_KEY,
                                  stored.Objects.empty() ? "" : stored.Objects.front().Version);
  try {
    co_return lastSaved_ = stored.Objects.empty() ? nullptr : DayFromJson(stored.Objects.front().Value);
  } catch (const FormatException& error) {
    report(error);
    co_return lastSaved_ = nullptr;
  }
}

void MergeSystem::SaveDayData(const Day& currentDayData) { Send({SaveWrite(currentDayData)}); }

Nakama::PendingWrite MergeSystem::SaveWrite(const Day& day) const {
  return {.kind = Nakama::PendingWrite::Kind::Storage,
          .target = kSaveCollection,
          .key = Constants::STORATE_DAY_PROGRESS_KEY,
          .body = DayToJson(day),
          .lane = WriteLanes::kDaySave};
}

void MergeSystem::SetPersistentDataFromPreviousDay(Day& day, const Day* loadedDay) const {
  if (loadedDay) day.itemIdsOnScene = loadedDay->itemIdsOnScene;
  for (const auto& box : day.spawnerBoxDataDic) box->currentCount = box->maxLimit = 0;
  for (const auto& [id, consumable] : economy_->Consumables()) {
    if (consumable->Category() != kSpawnerCategory) continue;
    if (const SpawnerBoxDataRef box = day.FindSpawner(id)) {
      box->currentCount = int(consumable->Count());
      box->maxLimit = int(consumable->MaxCount());
    } else {
      _logger->ErrorFormat("The economy holds an unknown spawner: {0}", id);
    }
  }
}

void MergeSystem::ConsumeSpawner() { Send(TakeUse()); }

int MergeSystem::UnreportedUses() const {
  int uses = 0;
  if (_currentDay)
    for (const auto& box : _currentDay->spawnerBoxDataDic)
      if (const auto known = _spawnersSinceLastConsumption.find(box->name);
          known != _spawnersSinceLastConsumption.end())
        uses += std::max(0, known->second - box->currentCount);
  return uses;
}

MergeSystem::Writes MergeSystem::TakeUse() {
  if (!_currentDay) return {};
  Roz::Amounts used;
  for (const auto& box : _currentDay->spawnerBoxDataDic)
    if (const int uses = _spawnersSinceLastConsumption[box->name] - box->currentCount; uses > 0) {
      used[box->name] = uses;
      _spawnersSinceLastConsumption[box->name] -= uses;
    }
  // A use is no payment: the same order played again uses the boxes again, so each report has a key of its
  // own.
  if (used.empty()) return {};
  return {Roz::EconomyNakamaSystem::ConsumeWrite(used, FreshUuid(), WriteLanes::kEconomy)};
}

int MergeSystem::EconomyCount(const std::string& box) const {
  const auto consumable = economy_->Consumables().find(box);
  return consumable == economy_->Consumables().end() ? 0 : int(consumable->second->Count());
}

Nakama::PendingWrite MergeSystem::GrantWrite(int coins, int likes, int stars, const std::string& key) const {
  return Roz::EconomyNakamaSystem::GrantWrite(
      {{Constants::WALLET_COINS, coins}, {Constants::WALLET_LIKES, likes}, {Constants::WALLET_STARS, stars}},
      key, WriteLanes::kEconomy);
}

void MergeSystem::Send(Writes writes) {
  if (writes.empty()) return;
  for (const Task<std::string>& landed : nakama_->Writes().Add(std::move(writes)))
    SeeThrough(Landing(landed));
}

void MergeSystem::PayAndSave(Day& day, int coins, Earning earning) {
  const std::string key = earning == Earning::Order
                              ? day.KeyOf(fmt::format("order-{}", day.currentOrderIndex))
                              : day.KeyOf(fmt::format("sale-{}", ++day.salesMade));
  Writes writes = {GrantWrite(coins, 0, 0, key)};
  std::ranges::move(TakeUse(), std::back_inserter(writes));
  writes.push_back(SaveWrite(day));
  Send(std::move(writes));
}

Task<> MergeSystem::RefillSpawner(SpawnerBoxDataRef spawner, RefillCallback OnComplete,
                                  std::function<void()> OnPopupClosed) {
  const auto ui = Services().UISystem;
  ui->ShowOverlay(OverlayType::LoadingOverlay);
  try {
    ConsumeSpawner();
    co_await nakama_->Writes().SendNow({WriteLanes::kEconomy});
  } catch (const std::exception&) {
    ui->HideOverlay(OverlayType::LoadingOverlay);
    ui->ShowPopup(PopupType::ErrorPopup);
    OnPopupClosed();
    co_return;
  }

  const RefillCallback onRefilled = [self = shared_from_this(), OnComplete](const SpawnerBoxDataRef& box) {
    OnComplete(box);
    self->OnDoneRefillingSpawner(*box);
  };
  ui->ShowPopup(PopupType::RefillPopup, [=, economy = economy_, day = _currentDay](IPopup& popup) {
    popup.As<Popups::RefillPopup>().Setup(economy, day, spawner, onRefilled, OnPopupClosed);
    ui->HideOverlay(OverlayType::LoadingOverlay);
  });
}

void MergeSystem::OnDoneRefillingSpawner(const SpawnerBoxData& FilledSpawner) {
  _spawnersSinceLastConsumption[FilledSpawner.name] = EconomyCount(FilledSpawner.name);
  Services().audioSystem->Play(SoundType::RefillSpawnerSFX);
  // With the refill counted, so that the next one, after a kill too, is another purchase.
  if (_currentDay && Services().FtueSystem()->IsFtueFinished()) SaveDayData(*_currentDay);
}

void MergeSystem::OnDayCompleted(const DayRef& currentDay) {
  Day& day = *currentDay;
  Services().dataSystem->gamePlayData->SetDay(day.dayNumber + 1, day.likesObtained);
  day.isCompleted = true;
  Send({SaveWrite(day), GrantWrite(0, day.likesObtained, 1, day.KeyOf("completed"))});
  if (IsReviewMoment(day.dayNumber)) Services().inAppReviewSystem->RateAppHappyMoment();
  Services().analytics->DayFinished(day.dayNumber, day.totalDayReward, day.likesObtained,
                                    VorneFPS::CurrentAvgFPS());
  VorneFPS::StartAvgCalculations(false);
}

void MergeSystem::OnDayExited(const DayRef& currentDay) {
  if (currentDay->isCompleted) return;
  Writes writes = TakeUse();
  writes.push_back(SaveWrite(*currentDay));
  Send(std::move(writes));
}

}  // namespace Vorne::Client

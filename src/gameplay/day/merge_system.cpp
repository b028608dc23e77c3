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
#include "gameplay/tutorial/ftue_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/backend/transport.h"
#include "platform/core/waits.h"
#include "platform/device/preferences.h"
#include "platform/engine.h"
#include "services/notifications/in_app_review_system.h"
#include "services/store/refill_popup.h"

namespace Vorne::Client {

namespace {

// A backend that is being restarted refuses connections for a moment. A request that it never saw is sent
// again, as it cannot count twice; one that may have been applied is not.
template <class Send>
Task<> SendUntilSeen(Send send) {
  constexpr int kAttempts = 12;
  constexpr double kPauseSeconds = 5;
  for (int attempt = 1;; ++attempt) {
    try {
      co_await send();
      co_return;
    } catch (const Nakama::UnsentRequestException&) {
      if (attempt == kAttempts) throw;
    }
    co_await Delay(kPauseSeconds);
  }
}

constexpr const char* kSaveCollection = "saves";
constexpr const char* kSpawnerCategory = "spawner";

GameCoordinator& Services() { return GameCoordinator::Instance(); }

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
    : nakama_(std::move(nakama)), economy_(std::move(economy)), _logger(std::move(logger)) {}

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
  // What the last day still has to tell the backend comes first, since the reads below depend on it.
  co_await scoreWrite_;
  co_await save_;
  co_await ConsumeSpawner();
  if (economy_->StoreItems().empty()) co_await economy_->RefreshStoreAsync(Constants::GetStoreType());

  const int dayNumber = co_await Services().dataSystem->gamePlayData->GetCurrentDayNumber();
  _currentDay = co_await GetDayData(dayNumber);
  if (!Services().FtueSystem()->IsFtueFinished()) AskForTutorialItem(_currentDay->orders.front());
}

Task<bool> MergeSystem::CheckIfLastDayWasCompleted() {
  try {
    co_await save_;
    const DayRef saved = co_await LoadDayData();
    co_return !saved || saved->isCompleted;
  } catch (const std::exception&) {
    co_return true;
  }
}

Task<DayRef> MergeSystem::GetDayData(int dayNumber) {
  const DayRef loaded = co_await LoadDayData();
  if (loaded && loaded->isCompleted && loaded->dayNumber >= dayNumber) {
    // The completion's score never reached the board. Without it, the completed day would be played and
    // paid again. Its likes are in the wallet by now, which the score's metadata adds.
    dayNumber = loaded->dayNumber + 1;
    co_await Services().dataSystem->gamePlayData->WriteDay(dayNumber, 0);
  }
  const bool resumes = loaded && !loaded->isCompleted;
  if (resumes) Services().analytics->DayStarted(std::to_string(dayNumber));
  const DayRef day = resumes ? loaded : orderCreator_->GetCurrentDayInfo(dayNumber);
  SetPersistentDataFromPreviousDay(*day, loaded.get());
  for (const auto& box : day->spawnerBoxDataDic) _spawnersSinceLastConsumption[box->name] = box->currentCount;
  co_return day;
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
  try {
    co_return stored.Objects.empty() ? nullptr : DayFromJson(stored.Objects.front().Value);
  } catch (const FormatException& error) {
    report(error);
    co_return nullptr;
  }
}

void MergeSystem::SaveDayData(const Day& currentDayData) {
  save_ = SeeThrough(WriteAfter(save_, DayToJson(currentDayData)));
}

Task<> MergeSystem::WriteAfter(Task<> earlierSave, std::string json) {
  co_await earlierSave;
  co_await SendUntilSeen([nakama = nakama_, json = std::move(json)] {
    return nakama->Client().WriteStorageObjectsAsync(
        nakama->Session(), {{kSaveCollection, Constants::STORATE_DAY_PROGRESS_KEY, json}});
  });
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

Task<> MergeSystem::ConsumeSpawner() {
  const Task<> flush = ConsumeAfter(flush_);
  flush_ = SeeThrough(flush);
  return flush;
}

Task<> MergeSystem::ConsumeAfter(Task<> earlierFlush) {
  co_await earlierFlush;
  if (!_currentDay) co_return;

  if (countsInDoubt_) {
    co_await economy_->RefreshStoreAsync(Constants::GetStoreType());
    // Only a fall can come from the doubtful report. A rise is a refill, which must not count as use.
    for (auto& [box, known] : _spawnersSinceLastConsumption) known = std::min(known, EconomyCount(box));
    countsInDoubt_ = false;
  }

  Roz::Amounts used;
  for (const auto& box : _currentDay->spawnerBoxDataDic)
    if (const int uses = _spawnersSinceLastConsumption[box->name] - box->currentCount; uses > 0)
      used[box->name] = uses;
  if (used.empty()) co_return;

  countsInDoubt_ = true;
  co_await economy_->ConsumeAsync(used, false);
  countsInDoubt_ = false;
  for (const auto& [box, uses] : used) _spawnersSinceLastConsumption[box] -= int(uses);
}

int MergeSystem::EconomyCount(const std::string& box) const {
  const auto consumable = economy_->Consumables().find(box);
  return consumable == economy_->Consumables().end() ? 0 : int(consumable->second->Count());
}

Task<> MergeSystem::GrantCurrencies(int coins, int likes, int stars) {
  co_await SendUntilSeen([economy = economy_, coins, likes, stars] {
    return economy->GrantAsync({{Constants::WALLET_COINS, coins},
                                {Constants::WALLET_LIKES, likes},
                                {Constants::WALLET_STARS, stars}});
  });
  co_await economy_->RefreshWalletAsync();
  CustomEvents::Get().WalletUpdated.Raise();
}

void MergeSystem::AddCoins(int coins) {
  SeeThrough(GrantCurrencies(coins, 0, 0));
  ConsumeSpawner();
}

void MergeSystem::PayAndSave(const Day& day, int coins) {
  AddCoins(coins);
  // As when the day is left, the tutorial's day is not kept: it starts over.
  if (day.currentOrderIndex < int(day.orders.size()) && Services().FtueSystem()->IsFtueFinished())
    SaveDayData(day);
}

Task<> MergeSystem::RefillSpawner(SpawnerBoxDataRef spawner, RefillCallback OnComplete,
                                  std::function<void()> OnPopupClosed) {
  const auto ui = Services().UISystem;
  ui->ShowOverlay(OverlayType::LoadingOverlay);
  try {
    co_await ConsumeSpawner();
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
}

void MergeSystem::OnDayCompleted(const DayRef& currentDay) {
  Day& day = *currentDay;
  scoreWrite_ = SeeThrough(Services().dataSystem->gamePlayData->SetDay(day.dayNumber + 1, day.likesObtained));
  day.isCompleted = true;
  SaveDayData(day);
  SeeThrough(GrantCurrencies(0, day.likesObtained, 1));
  if (IsReviewMoment(day.dayNumber)) Services().inAppReviewSystem->RateAppHappyMoment();
  Services().analytics->DayFinished(day.dayNumber, day.totalDayReward, day.likesObtained,
                                    VorneFPS::CurrentAvgFPS());
  VorneFPS::StartAvgCalculations(false);
}

void MergeSystem::OnDayExited(const DayRef& currentDay) {
  if (currentDay->isCompleted) return;
  ConsumeSpawner();
  SaveDayData(*currentDay);
}

}  // namespace Vorne::Client

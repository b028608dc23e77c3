/*
 * Runs the tutorial as a queue of requested advances. `NextStep` counts a request and starts a
 * view change only when none is running; the end of each show animation picks up requests that
 * came meanwhile. `_ftueStep` counts the steps shown and `advancesAsked_` the requests, and the
 * gap between them means that a change is under way. `InitializeAsync` has to run first, as it
 * sets up the subscription that ends the tutorial.
 */
#include "gameplay/tutorial/ftue_system.h"

#include "frame/startup/data_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/tutorial/ftue_overlay.h"
#include "kit/backend/nakama_system.h"
#include "kit/systems/prerequisite_exception.h"
#include "platform/device/preferences.h"

namespace Vorne::Client {

namespace {

constexpr const char* _ftueAnalyticsId = "ftue_v1";

}  // namespace

FtueSystem::FtueSystem(std::shared_ptr<Roz::ILogger> logger)
    : ftue_steps_data{{0, "This is your first customer. \nThey have an order, let's fulfil it."},
                      {1, "Here are the two items. Merge two similar items to make something better!"},
                      {2, "Sending orders helps you earn coins and likes!"}},
      _logger(std::move(logger)) {}

Task<> FtueSystem::InitializeAsync() {
  // A second call would otherwise subscribe twice.
  if (initialized_) co_return;
  // The preference settles it alone, so a bad connection cannot bring the tutorial back.
  finished_ = Preferences::Get().GetInt(kFinishedKey) != 0;
  // The player's level is kept by the backend.
  if (!finished_ && !GameCoordinator::Instance().nakamaSystem->IsInitialized())
    throw Roz::PrerequisiteException("NakamaSystem", Name());
  try {
    // A player above level 1 counts as finished even without the preference on this device.
    finished_ |= co_await GameCoordinator::Instance().dataSystem->GetLevel() > 1;
  } catch (const std::exception&) {
    // A failed read matters only while the preference has not settled the question.
    if (!finished_) throw;
  }

  finishing_ = OnFtueFinished.Subscribe([this] { Finish(); });
  stepAnalytics_ = OnFtueStepChanged.Subscribe([](int step) {
    GameCoordinator::Instance().analytics->TutorialStepCompleted(_ftueAnalyticsId, std::to_string(step + 1));
  });
  initialized_ = true;
}

void FtueSystem::NextStep() {
  if (finished_) return _logger->Warn("FTUE is finished, not possible to proceed on the next step.");

  // Compares with the old count, then adds the request. The first call sees 0 < 0 and opens the
  // overlay; a second during the fade sees 0 < 1 and only leaves the count at 2.
  const bool viewOnItsWay = _ftueStep < advancesAsked_++;
  if (viewOnItsWay) return;
  if (_ftueOverlay)
    Advance();
  else
    ShowOverlay();
}

void FtueSystem::Skip() {
  // Calls `Finish` directly, so `OnFtueFinished` is not raised.
  if (!finished_) Finish();
}

void FtueSystem::ShowOverlay() {
  const auto self = shared_from_this();
  GameCoordinator::Instance().UISystem->ShowOverlay(
      OverlayType::FtueOverlay, [self](IOverlay& overlay) { self->_ftueOverlay = overlay.As<FtueOverlay>(); },
      [self](IOverlay&) {
        // Runs after the overlay handle is stored, which `Advance` needs.
        GameCoordinator::Instance().analytics->TutorialStarted(_ftueAnalyticsId);
        self->Advance();
      });
}

// Hides the last shown step before showing the next. After three steps, a fourth request hides
// step 2 and raises the finish instead.
void FtueSystem::Advance() {
  if (_ftueStep == 0) return ShowStep();
  _ftueOverlay->HideStep(ftue_steps_data[_ftueStep - 1], [self = shared_from_this()] {
    if (self->_ftueStep < self->StepCount())
      self->ShowStep();
    else
      self->OnFtueFinished.Raise();
  });
}

void FtueSystem::ShowStep() {
  _ftueOverlay->ShowStep(ftue_steps_data[_ftueStep], [self = shared_from_this()] {
    // Raised before the increment, so listeners get the index of the step just shown, from 0. With
    // two requests counted, 1 < 2 then moves straight on.
    self->OnFtueStepChanged.Raise(self->_ftueStep);
    if (++self->_ftueStep < self->advancesAsked_) self->Advance();
  });
}

void FtueSystem::Finish() {
  // Set first, so that `NextStep` turns down any further request.
  finished_ = true;
  const GameCoordinator& coordinator = GameCoordinator::Instance();
  coordinator.UISystem->HideOverlay(OverlayType::FtueOverlay);
  coordinator.analytics->TutorialCompleted(_ftueAnalyticsId);
  finishing_.Reset();
  stepAnalytics_.Reset();
  Preferences::Get().SetInt(kFinishedKey, 1);
}

}  // namespace Vorne::Client

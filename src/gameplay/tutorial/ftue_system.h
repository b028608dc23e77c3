#pragma once

#include <algorithm>
#include <vector>

#include "gameplay/tutorial/ftue_data.h"
#include "kit/systems/roles.h"
#include "platform/core/event.h"
#include "platform/scene/handle.h"

namespace Vorne::Client {

class FtueOverlay;

// The first-time tutorial: three steps laid over a new player's first day, advanced by the board and the day
// loop. An advance that comes while a step is still fading waits its turn.
class FtueSystem final : public Roz::IInitializeSystem, public std::enable_shared_from_this<FtueSystem> {
 public:
  // The preference that is 1 once the tutorial has been completed on this device.
  static constexpr const char* kFinishedKey = "ftue_finished";

  explicit FtueSystem(std::shared_ptr<Roz::ILogger> logger);

  std::string Name() const override { return "FtueSystem"; }
  bool IsInitialized() const { return initialized_; }
  // Decides whether the tutorial runs. If that takes the player's level and it cannot be read, this fails.
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger&, const std::exception_ptr&) override {}

  bool IsFtueFinished() const { return finished_; }
  // The step last asked for, even if its view has not faded in yet.
  int CurrentStep() const { return std::clamp(advancesAsked_ - 1, 0, StepCount() - 1); }
  void NextStep();
  // Ends the tutorial unseen: its order was delivered on this day already, before the game died or on another
  // device.
  void Skip();

  // A step's view has finished showing.
  Event<int> OnFtueStepChanged;
  // The last step's view has been hidden.
  Event<> OnFtueFinished;

 private:
  int StepCount() const { return int(ftue_steps_data.size()); }
  void ShowOverlay();
  void Advance();
  void ShowStep();
  void Finish();

  const std::vector<FtueData> ftue_steps_data;
  bool initialized_ = false, finished_ = false;
  // The steps shown so far. While it is behind `advancesAsked_`, a view is on its way.
  int _ftueStep = 0;
  int advancesAsked_ = 0;
  Handle<FtueOverlay> _ftueOverlay;
  std::shared_ptr<Roz::ILogger> _logger;
  Subscription finishing_, stepAnalytics_;
};

}  // namespace Vorne::Client

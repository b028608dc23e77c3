#pragma once

#include <functional>

#include "kit/systems/roles.h"
#include "platform/core/event.h"

namespace Vorne::Client {

// Asks the player whether they like the game. A happy moment arms the question, and the home page shows it
// when it next comes into view; a player who once said yes is never asked again.
class InAppReviewSystem final : public Roz::IInitializeSystem,
                                public std::enable_shared_from_this<InAppReviewSystem> {
 public:
  explicit InAppReviewSystem(Roz::LoggerRef logger) : _logger(std::move(logger)) {}

  // Invoke it to signal a happy moment. It does nothing before initialisation.
  std::function<void()> RateAppHappyMoment = [] {};

  std::string Name() const override { return "InAppReviewSystem"; }
  bool IsInitialized() const { return initialized_; }
  // Counts this start: the sixth of a day is a happy moment.
  Task<> InitializeAsync() override;

  void OnHappyMomentTriggered();
  void OnLobbyLoaded();
  void ShowRateUsPopup();
  void ShowFeedbackPopup();
  // The app store's own review prompt. A failure is only logged.
  Task<> TriggerNativeInAppReview();

 private:
  void CountStart();

  Roz::LoggerRef _logger;
  Subscription lobbyLoaded_;
  bool initialized_ = false, shouldTriggerIAR = false;
};

}  // namespace Vorne::Client

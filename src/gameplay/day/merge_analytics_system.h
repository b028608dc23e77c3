#pragma once

#include "kit/systems/custom_logger.h"
#include "kit/systems/roles.h"
namespace Vorne::Roz {
class AnalyticsSystem;
class DiveSystem;
}  // namespace Vorne::Roz

namespace Vorne::Client {

// The one place through which the game reports to analytics. It names the game's events and their parameters,
// and decides where each report goes.
class MergeAnalyticsSystem final : public Roz::ISystem, public Roz::IErrorSink {
 public:
  MergeAnalyticsSystem(std::shared_ptr<Roz::AnalyticsSystem> analyticsSystem,
                       std::shared_ptr<Roz::DiveSystem> diveSystem)
      : _analyticsSystem(std::move(analyticsSystem)), _diveSystem(std::move(diveSystem)) {}

  std::string Name() const override { return "MergeAnalyticsSystem"; }

  // These reach every analytics service.
  void ScreenViewed(const std::string& screenName, const std::string& screenBefore = {});
  void SocialAccountLinked(const std::string& account, const Roz::Properties& properties);
  void SignUp(const std::string& method);
  void TutorialStarted(const std::string& id);
  void TutorialStepCompleted(const std::string& id, const std::string& stepId);
  void TutorialCompleted(const std::string& id);
  void AdStarted(const std::string& id, const std::string& placement, const std::string& type);
  void PurchaseCompleted(const Roz::PurchaseInfo& purchase);

  // These reach the analytics service alone.
  void DayStarted(const std::string& day);
  // Also makes that day the player's level there.
  void DayFinished(int day, int coins, int likes, float fps);
  void JoinedTournament(const std::string& id, int duration);
  void JoinedTeam(const std::string& id);
  void LeftTeam(const std::string& id);
  void CreatedTeam(const std::string& id, const std::string& name, const std::string& type, int minimumLevel,
                   int coins);
  void ItemMerged(const std::string& item, int fps);
  void ItemSpawned(const std::string& item, const std::string& spawner, int fps);
  void OrderCompleted(const std::string& day, int number, bool isCombo, float remainingComboTime, int likes,
                      const std::vector<std::string>& items);
  void SendError(const std::string& description) override;

 private:
  std::shared_ptr<Roz::AnalyticsSystem> _analyticsSystem;
  std::shared_ptr<Roz::DiveSystem> _diveSystem;
};

}  // namespace Vorne::Client

#pragma once

#include "platform/scene/component.h"
namespace Vorne::Roz {
class CustomeDiveSystem;
class CustomLogger;
class EconomyNakamaSystem;
class LeaderboardsNakamaSystem;
class NakamaSystem;
class Systems;
class TeamNakamaSystem;
}  // namespace Vorne::Roz

namespace Vorne::Sdk {
struct RemoteConfigResponse;
}

namespace Vorne::Client {

class AdjustSystem;
class AppleSystem;
class AudioSystem;
class CustomFacebooksystem;
class DataSystem;
class FtueSystem;
class GameSystem;
class IAPSystem;
class InAppReviewSystem;
class IronSourceSystem;
class LocalNotificationSystem;
class MergeAnalyticsSystem;
class MergeSystem;
class NetworkSystem;
class OneSignalSystem;
class PoolSystem;
class ReminderSystem;
class ResourcesSystem;
class SocialConnectSystem;
class UISystem;

// Brings the game up, and is the one point through which everything else reaches a service:
//
//   GameCoordinator::Instance().UISystem->ShowPopup(PopupType::ErrorPopup);
//
// A service is null until start-up has built it, and "Try Again!" builds them all anew.
class GameCoordinator : public Component {
 public:
  // Throws where no game runs.
  static GameCoordinator& Instance();
  // Null where no game runs, as in a sample that borrows the game's widgets.
  static GameCoordinator* TryInstance();

  std::shared_ptr<Roz::Systems> systems;
  std::shared_ptr<Roz::CustomLogger> logger;
  std::shared_ptr<NetworkSystem> networkSystem;
  std::shared_ptr<Roz::NakamaSystem> nakamaSystem;
  std::shared_ptr<Roz::TeamNakamaSystem> teamNakamaSystem;
  std::shared_ptr<DataSystem> dataSystem;
  std::shared_ptr<ResourcesSystem> resourcesSystem;
  std::shared_ptr<CustomFacebooksystem> facebooksystem;
  std::shared_ptr<Roz::CustomeDiveSystem> diveSystem;
  std::shared_ptr<AdjustSystem> adjustSystem;
  std::shared_ptr<AppleSystem> appleSystem;
  std::shared_ptr<Client::IronSourceSystem> IronSourceSystem;
  std::shared_ptr<Client::IAPSystem> IAPSystem;
  std::shared_ptr<LocalNotificationSystem> localNotificationSystem;
  const std::shared_ptr<Client::ReminderSystem>& ReminderSystem() const { return reminderSystem_; }
  const std::shared_ptr<Client::FtueSystem>& FtueSystem() const { return ftueSystem_; }
  std::shared_ptr<OneSignalSystem> oneSignalSystem;
  std::shared_ptr<Roz::LeaderboardsNakamaSystem> leaderboardsNakamaSystem;
  std::shared_ptr<Roz::EconomyNakamaSystem> economyNakamaSystem;
  // Not in the container.
  std::shared_ptr<SocialConnectSystem> socialConnectSystem;
  std::shared_ptr<InAppReviewSystem> inAppReviewSystem;
  std::shared_ptr<MergeSystem> mergeSystem;
  std::shared_ptr<PoolSystem> poolSystem;
  std::shared_ptr<AudioSystem> audioSystem;
  std::shared_ptr<Client::UISystem> UISystem;
  std::shared_ptr<GameSystem> gameSystem;
  // Made once the container is initialised.
  std::shared_ptr<MergeAnalyticsSystem> analytics;

  // For a start-up that cannot go on: the splash screen under an error popup whose only button, "Try Again!",
  // starts up anew.
  void ShowNoInternetPopup();

 protected:
  virtual Task<> StartUp();
  virtual Task<> InitializeSystems();
  virtual void CheckVersion(const Sdk::RemoteConfigResponse& remoteConfigResponse);
  void OnApplicationFocus(bool hasFocus) override;

 private:
  void Start() override { StartUp(); }
  void OnApplicationQuit() override;

  void RegisterOnlineSystems();
  // For a service that is a component: puts it on an object of its own that outlives the scenes.
  template <class Service>
  std::shared_ptr<Service> CreateServiceObject(std::string name);
  // Destroys those of the last attempt.
  void DropServiceObjects();

  std::vector<Handle<SceneObject>> serviceObjects_;
  Subscription cannotKeep_;
  std::shared_ptr<Client::ReminderSystem> reminderSystem_;
  std::shared_ptr<Client::FtueSystem> ftueSystem_;
  Subscription walletChanges_;
};

}  // namespace Vorne::Client

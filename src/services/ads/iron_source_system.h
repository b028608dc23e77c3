#pragma once

#include "platform/core/event.h"
#include "services/ads/ads_system.h"

namespace Vorne::Roz {
class EconomyNakamaSystem;
class NakamaSystem;
}  // namespace Vorne::Roz

namespace Vorne::Sdk {
struct AdPlacement;
}

namespace Vorne::Client {

// Rewarded videos. The backend grants a reward when the ad network confirms it; after a video this only waits
// for that to have happened, and then raises CustomEvents::OnRVRewardEarned.
class IronSourceSystem final : public Roz::IInitializeSystem,
                               public Roz::IShutdownSystem,
                               public IAdsSystem,
                               public std::enable_shared_from_this<IronSourceSystem> {
 public:
  IronSourceSystem(std::shared_ptr<Roz::NakamaSystem> nakamaSystem,
                   std::shared_ptr<Roz::EconomyNakamaSystem> economyNakamaSystem, Roz::LoggerRef logger,
                   std::string androidID, std::string iOSID);

  std::string Name() const override { return "IronSourceSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger&, const std::exception_ptr&) override { subscriptions_.clear(); }
  Task<> ShutdownAsync() override;

  // Asks for the permission to track, on platforms that have one. This one does not.
  void InitATTProcess() {}

  // The Android key serves on every platform.
  const std::string& GameIdAndroid() const override { return androidId_; }
  const std::string& GameIdIOS() const override { return iosId_; }
  void SetUserId(const std::string& userId) override;

  bool IsRewardedVideoReady() const override;
  bool IsRewardedVideoPlacementCapped(const std::string& placement) const;
  void ShowRewardedVideo(const std::optional<std::string>& placementName) override;
  void SetRewardedVideoServerParams(std::map<std::string, std::string> parameters) override;
  void ClearRewardedVideoServerParams() override;

  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;

  bool IsBannerReady() const override { throw NotImplementedException(); }
  void ShowBanner() override { throw NotImplementedException(); }

 private:
  void Subscribe();
  Task<> CollectReward(Sdk::AdPlacement placement);

  std::shared_ptr<Roz::NakamaSystem> nakama_;
  std::shared_ptr<Roz::EconomyNakamaSystem> economy_;
  Roz::LoggerRef logger_;
  std::string androidId_, iosId_;
  std::vector<Subscription> subscriptions_;
  bool initialized_ = false;
};

}  // namespace Vorne::Client

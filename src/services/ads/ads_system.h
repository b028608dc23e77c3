#pragma once

#include <map>
#include <optional>

#include "kit/systems/roles.h"

namespace Vorne::Client {

// The game's one placement: the video that refills an empty spawn box.
inline constexpr char kFreeRefillPlacement[] = "pv_free_refill";

class IAdsSystem : public virtual Roz::ISystem {
 public:
  virtual const std::string& GameIdAndroid() const = 0;
  virtual const std::string& GameIdIOS() const = 0;
  virtual bool IsBannerReady() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowInterstitial() = 0;
  // The SDK's default placement without a name.
  virtual void ShowRewardedVideo(const std::optional<std::string>& placementName) = 0;
  // They reach the backend with the ad network's confirmation of the reward.
  virtual void SetRewardedVideoServerParams(std::map<std::string, std::string> parameters) = 0;
  virtual void ClearRewardedVideoServerParams() = 0;
};

}  // namespace Vorne::Client

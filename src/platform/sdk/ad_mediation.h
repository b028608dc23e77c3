#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/ambient.h"
#include "platform/core/event.h"

namespace Vorne::Sdk {

struct AdPlacement {
  std::string placementName, rewardName;
};

// The ad-mediation SDK. Its events are raised on the main thread.
class AdMediation : public Ambient<AdMediation> {
 public:
  using ServerParameters = std::map<std::string, std::string>;

  // Of a rewarded video.
  Event<> onOpened, onStarted, onEnded, onClosed;
  Event<const AdPlacement&> onClicked, onRewarded;
  Event<bool> onAvailabilityChanged;
  // Carries the error's text.
  Event<const std::string&> onShowFailed;
  Event<const std::optional<std::string>&> onImpressionSucceeded;

  virtual ~AdMediation() = default;

  virtual void SetUserId(const std::string& userId) = 0;
  // The one that the ad network names when it confirms a reward.
  virtual void SetDynamicUserId(const std::string& userId) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void ValidateIntegration() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placementName) const = 0;
  // The default placement without a name.
  virtual void ShowRewardedVideo(const std::optional<std::string>& placementName) = 0;
  // They go with the ad network's confirmation of a reward to the backend.
  virtual void SetRewardedVideoServerParams(ServerParameters parameters) = 0;
  virtual void ClearRewardedVideoServerParams() = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace Vorne::Sdk

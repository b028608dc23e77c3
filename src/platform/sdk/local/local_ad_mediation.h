#pragma once

#include <set>

#include "platform/backend/backend_address.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/sdk/local/journal.h"

namespace Vorne {
class Button;
class Image;
class Text;
}  // namespace Vorne

namespace Vorne::Sdk {

// Stands in for a video. Its template is "Sandbox/VideoSheet".
class VideoSheet final : public Component {
 public:
  static constexpr float kSeconds = 3;

  Handle<Text> secondsLeft;
  Handle<Image> progress;
  Handle<Button> closeButton;

  // True if it ran to its end, false if it was closed before.
  Task<bool> Watched() const { return watched_.GetTask(); }

 private:
  void OnEnable() override;
  void Update() override;
  void Finish(bool watched);

  TaskCompletionSource<bool> watched_;
  float elapsedSeconds_ = 0;
};

// Plays the part of both the SDK and the ad network: it shows the video sheet, and at its end confirms the
// reward to the local backend. It has no interstitials.
class LocalAdMediation final : public AdMediation {
 public:
  static constexpr char kName[] = "ads";

  explicit LocalAdMediation(Journal& journal) : journal_(journal) {}

  // Where rewards are confirmed; what a studio would enter in the ad network's console.
  Nakama::BackendAddress backend;
  bool hasVideo = true;
  std::set<std::string> cappedPlacements;

  void SetUserId(const std::string& userId) override;
  void SetDynamicUserId(const std::string& userId) override { dynamicUserId_ = userId; }
  void Init(const std::string& appKey) override;
  void ValidateIntegration() override;

  bool IsRewardedVideoAvailable() const override { return initialized_ && hasVideo && !sheet_; }
  bool IsRewardedVideoPlacementCapped(const std::string& placementName) const override {
    return cappedPlacements.contains(placementName);
  }
  void ShowRewardedVideo(const std::optional<std::string>& placementName) override {
    Play(placementName.value_or("default"));
  }
  void SetRewardedVideoServerParams(ServerParameters parameters) override {
    parameters_ = std::move(parameters);
  }
  void ClearRewardedVideoServerParams() override { parameters_.clear(); }

  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial() override {}

 private:
  Task<> Play(std::string placementName);
  Task<> Confirm(ServerParameters parameters);

  Journal& journal_;
  std::string dynamicUserId_;
  ServerParameters parameters_;
  Handle<VideoSheet> sheet_;
  bool initialized_ = false;
};

}  // namespace Vorne::Sdk

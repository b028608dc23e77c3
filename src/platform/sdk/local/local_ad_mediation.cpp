/*
 * Simulates a rewarded video from request to payout. Play shows a VideoSheet and suspends until
 * the sheet's Finish supplies the result, true from the countdown or false from the close button.
 * A watched video starts Confirm, which tells the backend, while Play goes on to raise the
 * remaining events.
 */
#include "platform/sdk/local/local_ad_mediation.h"

#include <cmath>

#include "platform/backend/transport.h"
#include "platform/core/base64.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Vorne::Sdk {

void VideoSheet::OnEnable() {
  WhileEnabled(closeButton->onClick, [this] { Finish(false); });
}

// Counts in game time, so the countdown stands still while the app is paused. At 1.2 of 3 seconds
// the bar is at 0.4 and the text says 2, since the remaining 1.8 is rounded up.
void VideoSheet::Update() {
  elapsedSeconds_ += World::Get().DeltaTime();
  if (elapsedSeconds_ >= kSeconds) return Finish(true);
  progress->fillAmount = elapsedSeconds_ / kSeconds;
  secondsLeft->SetText("Reward in " + std::to_string(int(std::ceil(kSeconds - elapsedSeconds_))));
}

void VideoSheet::Finish(bool watched) {
  watched_.SetResult(watched);
  Object().Destroy();
}

// Goes to the journal alone; the reward confirmation carries the dynamic user id instead.
void LocalAdMediation::SetUserId(const std::string& userId) {
  journal_.Write(kName, "set_user", {{"user_id", userId}});
}

void LocalAdMediation::Init(const std::string&) {
  initialized_ = true;
  onAvailabilityChanged.Raise(IsRewardedVideoAvailable());
}

void LocalAdMediation::ValidateIntegration() {
  journal_.Write(kName, "validate_integration", {{"initialized", initialized_}});
}

// Takes the name by value, because the coroutine still uses it after the caller's string is gone.
Task<> LocalAdMediation::Play(std::string placementName) {
  const Template* build = Resources::Get().Find<Template>("Sandbox/VideoSheet");
  if (!build || !IsRewardedVideoAvailable() || IsRewardedVideoPlacementCapped(placementName))
    co_return onShowFailed.Raise("No video is available.");

  // Copied before the video starts, so later parameter changes do not affect this reward. The
  // dynamic user id replaces any "user_id" among the parameters.
  ServerParameters confirmation = parameters_;
  confirmation["user_id"] = dynamicUserId_;
  sheet_ = World::Get().Persistent().Instantiate(*build, "VideoSheet").Get<VideoSheet>();
  onOpened.Raise();
  onAvailabilityChanged.Raise(false);
  onImpressionSucceeded.Raise("sandbox video for " + placementName);
  onStarted.Raise();

  // Closing early skips the reward but still reaches onClosed and the availability event.
  if (co_await sheet_->Watched()) {
    onEnded.Raise();
    // Not awaited, so onRewarded does not mean that the backend has accepted the confirmation.
    Confirm(std::move(confirmation));
    onRewarded.Raise({placementName, "sandbox reward"});
  }
  onClosed.Raise();
  onAvailabilityChanged.Raise(IsRewardedVideoAvailable());
}

// The backend pays once however often it is told, so a failed call is simply repeated.
Task<> LocalAdMediation::Confirm(ServerParameters parameters) {
  constexpr int kAttempts = 3;
  constexpr double kSecondsBetweenAttempts = 1;
  // Basic authorization encodes "user:password"; here the key is the user and the password is
  // empty.
  const Nakama::HttpRequest request{.scheme = "https",
                                    .host = backend.host,
                                    .port = backend.port,
                                    .method = "POST",
                                    .target = "/sandbox/video-watched",
                                    .authorization = "Basic " + EncodeBase64(backend.key + ":"),
                                    .body = ToJsonText(parameters)};
  std::string failure;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Waits before the second and third attempts only, which adds two seconds at most.
    if (attempt > 0) co_await Delay(kSecondsBetweenAttempts);
    try {
      const int status = (co_await Nakama::Transport::Get().Send(request)).status;
      // Any other status, even another 2xx, counts as a failure and is tried again.
      if (status == 200) co_return;
      failure = "HTTP status " + std::to_string(status);
    } catch (const Nakama::TransportException& error) {
      failure = error.what();
    }
  }
  Log::Warning("The sandbox video could not confirm its reward: " + failure);
}

}  // namespace Vorne::Sdk

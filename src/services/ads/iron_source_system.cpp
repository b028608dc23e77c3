/*
 * Passes ads between the game and the mediation SDK, and turns a watched rewarded video into a
 * refreshed wallet. Initialisation hands the SDK the user id and app key, then Subscribe ties its
 * events to the logger and, for a reward, to CollectReward. The SDK's reward event is not itself
 * taken as the grant: CollectReward polls the backend for the placement, refreshes the economy and
 * only then tells the rest of the game through CustomEvents.
 */
#include "services/ads/iron_source_system.h"

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/sdk/ad_mediation.h"

namespace Vorne::Client {

namespace {

constexpr uint32_t kPollAttempts = 3;
constexpr uint32_t kPollMilliseconds = 2000;

Sdk::AdMediation& Ads() { return Sdk::AdMediation::Get(); }

}  // namespace

IronSourceSystem::IronSourceSystem(std::shared_ptr<Roz::NakamaSystem> nakamaSystem,
                                   std::shared_ptr<Roz::EconomyNakamaSystem> economyNakamaSystem,
                                   Roz::LoggerRef logger, std::string androidID, std::string iOSID)
    : nakama_(std::move(nakamaSystem)),
      economy_(std::move(economyNakamaSystem)),
      logger_(std::move(logger)),
      androidId_(std::move(androidID)),
      iosId_(std::move(iOSID)) {}

Task<> IronSourceSystem::InitializeAsync() {
  if (initialized_) return {};
  SetUserId(nakama_->UserId());
  if (androidId_.empty())
    logger_->Warn("IronSourceInitilizer Cannot init without AppKey");
  else
    Ads().Init(androidId_);
  Ads().ValidateIntegration();
  Subscribe();
  initialized_ = true;
  return {};
}

Task<> IronSourceSystem::ShutdownAsync() {
  subscriptions_.clear();
  return {};
}

void IronSourceSystem::Subscribe() {
  // Keeps what Subscribe returns in subscriptions_, so that ShutdownAsync and Failed can drop the
  // whole set at once.
  const auto on = [this](auto& event, auto handler) { subscriptions_.push_back(event.Subscribe(handler)); };
  // The open parameter list lets one handler fit events with different arguments, which it
  // ignores. Only the pointer to the text is captured, so pass string literals, which live as long
  // as the program.
  const auto note = [this](const char* text) {
    return [this, text](const auto&...) { logger_->Info(text); };
  };
  on(Ads().onOpened, note("RewardedVideoAdOpened"));
  on(Ads().onClicked, note("RewardedVideoAdClicked"));
  on(Ads().onClosed, note("RewardedVideoAdClosed"));
  on(Ads().onStarted, note("RewardedVideoAdStarted"));
  on(Ads().onEnded, note("RewardedVideoAdEnded"));
  // Readiness is asked for when it is needed.
  on(Ads().onAvailabilityChanged, [](bool) {});
  on(Ads().onShowFailed, [this](const std::string& error) {
    logger_->ErrorFormat("RewardedVideoAdShow Failed with error: {0}", error);
  });
  on(Ads().onImpressionSucceeded, [this](const std::optional<std::string>& data) {
    if (data) logger_->Info("IronSource impression data: " + *data);
  });
  on(Ads().onRewarded, [this](const Sdk::AdPlacement& placement) { CollectReward(placement); });
}

void IronSourceSystem::SetUserId(const std::string& userId) {
  Ads().SetUserId(userId);
  Ads().SetDynamicUserId(userId);
  logger_->Info("Setting IronSrc userID: " + userId);
}

bool IronSourceSystem::IsRewardedVideoReady() const { return Ads().IsRewardedVideoAvailable(); }

bool IronSourceSystem::IsRewardedVideoPlacementCapped(const std::string& placement) const {
  return Ads().IsRewardedVideoPlacementCapped(placement);
}

void IronSourceSystem::ShowRewardedVideo(const std::optional<std::string>& placementName) {
  Ads().ShowRewardedVideo(placementName);
  // Only a named placement is reported; a show of the SDK's default placement sends nothing to
  // analytics.
  if (placementName) GameCoordinator::Instance().analytics->AdStarted("", *placementName, "RewardVideo");
}

void IronSourceSystem::SetRewardedVideoServerParams(std::map<std::string, std::string> parameters) {
  Ads().SetRewardedVideoServerParams(std::move(parameters));
}

void IronSourceSystem::ClearRewardedVideoServerParams() { Ads().ClearRewardedVideoServerParams(); }

bool IronSourceSystem::IsInterstitialReady() const { return Ads().IsInterstitialReady(); }

void IronSourceSystem::ShowInterstitial() {
  // With no interstitial ready this does nothing, and the caller is not told.
  if (IsInterstitialReady()) Ads().ShowInterstitial();
}

// The placement is taken by value because the coroutine can outlive the event call that delivered
// it. The name below refers to that copy, so it stays valid across the awaits.
Task<> IronSourceSystem::CollectReward(Sdk::AdPlacement placement) {
  const std::string& name = placement.placementName;
  logger_->Info("RewardedVideoAdRewarded, Placment: " + name + ", Reward: " + placement.rewardName);
  const auto ui = GameCoordinator::Instance().UISystem;
  // Only the free refill covers the screen while the backend is polled; for another placement the
  // player carries on and the reward arrives in the background.
  const bool playerWaits = name == kFreeRefillPlacement;
  if (playerWaits) ui->ShowOverlay(OverlayType::LoadingOverlay);

  // Turns true only after both awaits succeed. If the poll or the refresh throws, the error is
  // logged, the overlay still comes down and neither event is raised.
  bool earned = false;
  try {
    co_await economy_->PollPlacementStatusAsync(name, "", kPollAttempts, kPollMilliseconds);
    co_await economy_->RefreshAsync(Constants::GetStoreType());
    earned = true;
  } catch (const std::exception& error) {
    logger_->ErrorFormat("Couldn't get reward, {0}", Describe(error));
  }

  // Before the events, since a listener may show the overlay for a wait of its own.
  if (playerWaits) ui->HideOverlay(OverlayType::LoadingOverlay);
  if (!earned) co_return;
  CustomEvents::Get().WalletUpdated.Raise();
  CustomEvents::Get().OnRVRewardEarned.Raise(name);
}

}  // namespace Vorne::Client

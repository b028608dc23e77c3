/*
 * Wraps the attribution SDK: the constructor gathers the settings, InitializeAsync adds the user
 * id and starts the SDK, and each tracked moment goes through Track to TrackEvent. Pausing and
 * resuming the app are passed on to the SDK as they come.
 */
#include "services/attribution/adjust_system.h"

#include "platform/core/log.h"

namespace Vorne::Client {

using Sdk::Attribution;

AdjustSystem::AdjustSystem(std::shared_ptr<const Roz::IUserSystem> userSystem, const Def& def)
    : userSystem_(std::move(userSystem)),
      config_{.appToken = def.appToken,
              .environment = def.environment,
              .allowSuppressLogLevel = def.logLevel == LogLevel::Suppress,
              .logLevel = def.logLevel,
              .sendInBackground = def.sendInBackground,
              .eventBuffering = def.eventBuffering,
              .launchDeferredDeeplink = def.launchDeferredDeeplink} {}

Task<> AdjustSystem::InitializeAsync() {
  if (initialized_) return {};
  // Without a token the SDK is not started and initialized_ stays false, so IsInitialized tells
  // the two outcomes apart.
  if (config_.appToken.empty()) {
    Log::Warning("[Adjust]: Missing config to start.");
    return {};
  }
  // Must come before Start, which is given the config; the constructor leaves this one field
  // unset.
  config_.externalDeviceId = userSystem_->UserId();
  Attribution::Get().Start(config_);
  initialized_ = true;
  return {};
}

Task<> AdjustSystem::PauseAsync() {
  Attribution::Get().SetPaused(true);
  return {};
}

Task<> AdjustSystem::ResumeAsync() {
  Attribution::Get().SetPaused(false);
  return {};
}

void AdjustSystem::TrackEvent(const std::optional<Attribution::Event>& adjustEvent) {
  if (!adjustEvent) return Log::Warning("[Adjust]: Missing event to track.");
  Attribution::Get().TrackEvent(*adjustEvent);
}

void AdjustSystem::Track(std::string token, std::optional<Attribution::Revenue> revenue) {
  TrackEvent(Attribution::Event{std::move(token), std::move(revenue)});
}

}  // namespace Vorne::Client

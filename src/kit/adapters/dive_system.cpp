/*
 * Forwards game events and player data to the shared analytics service. The constructor keeps the
 * configuration and hands over the version and build number; `InitializeAsync` starts the service
 * with that configuration. Named events go through `LogEvent`, while the player's id and level are
 * set on the service directly. Fetching the remote configuration is the one call here that checks
 * for initialization.
 */
#include "kit/adapters/dive_system.h"

namespace Vorne::Roz {

using Sdk::AnalyticsService;

DiveSystem::DiveSystem(const Def& def)
    : config_{.appToken = def.appToken,
              .hashKey = def.hashKey,
              .analyticsUrl = def.analyticsURL,
              .apiUrl = def.apiURL,
              .environment = def.environment,
              .hasIdentityConsent = def.hasIdentityConsent,
              .showsInfoLogs = def.showsInfoLogs} {
  AnalyticsService::Get().SetGameVersion(def.gameVersion);
  AnalyticsService::Get().AddHeaderParameter("build_number", def.gameBuildNumber);
}

Task<> DiveSystem::InitializeAsync() {
  // Starts the service once; later calls change nothing. The work is done before the task is
  // returned.
  if (!initialized_) AnalyticsService::Get().Initialize(config_);
  initialized_ = true;
  return {};
}

void DiveSystem::LogEvent(const std::string& eventName, const Properties& properties) {
  AnalyticsService::Get().RecordEvent(eventName, properties);
}

void DiveSystem::SignUp(const std::string& method) { LogEvent("signUp", {{"method", method}}); }

void DiveSystem::InAppPurchase(const PurchaseInfo& purchase) { LogPurchase(purchase, "transactionId"); }

// The previous screen is not part of the event.
void DiveSystem::ScreenViewed(const std::string& screenName, const std::string&) {
  LogEvent("screenViewed", {{"screenName", screenName}});
}

void DiveSystem::SetUser(const IUserSystem& userSystem) {
  AnalyticsService::Get().SetPlayerId(userSystem.UserId());
}

void DiveSystem::AppLaunch(const std::string& loginType) {
  LogEvent("appLaunched", {{"loginType", loginType}});
}

void DiveSystem::GameStart(const std::string& id, const std::string& gameType) {
  // An omitted `gameType` is sent as an empty string, not left out.
  LogEvent("gameStarted", {{"id", id}, {"gameType", gameType}});
}

void DiveSystem::GameEnd(const std::string& id, const std::string& gameType, const std::string& result) {
  LogEvent("gameFinished", {{"id", id}, {"gameType", gameType}, {"result", result}});
}

void DiveSystem::SetPlayerLevel(int level) { AnalyticsService::Get().SetPlayerLevel(level); }

void CustomeDiveSystem::FetchRemoteConfig(std::function<void(const Sdk::RemoteConfigResponse&)> onSuccess) {
  // Returns before any request is made, so `onSuccess` is dropped too.
  if (!IsInitialized())
    return logger_->Error("Trying to get remote config values before the system is initialized");
  AnalyticsService::Get().FetchRemoteConfig(
      userSystem_->UserId(), std::move(onSuccess), [logger = logger_](const std::string& error) {
        logger->Error("Something went wrong getting remote config values: " + error);
      });
}

}  // namespace Vorne::Roz

/*
 * Declares the adapter between the game's event interface and the analytics service, plus a
 * variant that fetches remote configuration for the current user. Create it from a `Def`, then
 * call `InitializeAsync`, which uses the stored configuration.
 */
#pragma once

#include "kit/systems/event_sink.h"
#include "platform/sdk/analytics_service.h"

namespace Vorne::Roz {

// The analytics service as an analytics sink.
class DiveSystem : public IInitializeSystem, public EventSink {
 public:
  struct Def {
    std::string appToken = {}, hashKey = {}, apiURL = {}, analyticsURL = {}, gameVersion = {};
    int gameBuildNumber = 0;
    // A caller that leaves this unset reports to the development environment.
    Sdk::AnalyticsService::Environment environment = Sdk::AnalyticsService::Environment::Development;
    bool hasIdentityConsent = false, showsInfoLogs = false;
  };

  explicit DiveSystem(const Def& def);

  std::string Name() const override { return "Dive Service"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  void LogEvent(const std::string& eventName, const Properties& properties) override;
  void SignUp(const std::string& method) override;
  void InAppPurchase(const PurchaseInfo& purchase) override;
  void ScreenViewed(const std::string& screenName, const std::string& screenBefore) override;
  void SetUser(const IUserSystem& userSystem) override;

  // Does nothing: no install event is sent from here.
  void Install() {}
  void AppLaunch(const std::string& loginType);
  // Both this and `GameEnd` send their defaults as empty values.
  void GameStart(const std::string& id, const std::string& gameType = {});
  void GameEnd(const std::string& id, const std::string& gameType = {}, const std::string& result = {});
  void SetPlayerLevel(int level);

 private:
  // Built in the constructor and kept until `InitializeAsync` passes it on.
  Sdk::AnalyticsService::Config config_;
  // Guards against a second start, and `FetchRemoteConfig` refuses to run until it is true.
  bool initialized_ = false;
};

// The game's adapter, which also fetches the player's remote configuration.
class CustomeDiveSystem final : public DiveSystem {
 public:
  CustomeDiveSystem(const Def& def, std::shared_ptr<const IUserSystem> userSystem, LoggerRef logger)
      : DiveSystem(def), userSystem_(std::move(userSystem)), logger_(std::move(logger)) {}

  // A failure is logged, and `onSuccess` is then never called.
  void FetchRemoteConfig(std::function<void(const Sdk::RemoteConfigResponse&)> onSuccess);

 private:
  // Must not be null when the configuration is fetched; the id is read at that moment, not at
  // construction.
  std::shared_ptr<const IUserSystem> userSystem_;
  LoggerRef logger_;
};

}  // namespace Vorne::Roz

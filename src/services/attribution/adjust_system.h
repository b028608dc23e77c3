/*
 * Maps the game's analytics calls to attribution events. Each reporting method picks a fixed token
 * and hands it to the private Track, which builds the event; apart from the purchase, the
 * arguments are dropped. Calls that have no attribution event are implemented as empty bodies.
 */
#pragma once

#include "kit/systems/roles.h"
#include "platform/sdk/attribution.h"

namespace Vorne::Client {

// Reports the player's key moments to the attribution SDK, each as an event named by six characters.
class AdjustSystem final : public Roz::IInitializeSystem,
                           public Roz::IApplicationPauseSystem,
                           public Roz::IAnalyticsSystem {
 public:
  using Environment = Sdk::Attribution::Environment;
  using LogLevel = Sdk::Attribution::LogLevel;

  // The defaults describe a sandbox run with no token, and InitializeAsync does not start the SDK
  // while the token is empty.
  struct Def {
    std::string appToken = {};
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false, eventBuffering = false, launchDeferredDeeplink = false;
  };

  AdjustSystem(std::shared_ptr<const Roz::IUserSystem> userSystem, const Def& def);

  std::string Name() const override { return "AdjustSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;
  Task<> PauseAsync() override;
  Task<> ResumeAsync() override;

  void TrackEvent(const std::optional<Sdk::Attribution::Event>& adjustEvent);

  void SignUp(const std::string&) override { Track("aymie9"); }
  void AdImpression(const std::string&, const std::string&, const std::string&) override { Track("oy69hu"); }
  // The one event that carries revenue. The inner braces build the Revenue from amount, currency
  // and transaction id, in that order, and the outer ones the optional around it.
  void InAppPurchase(const Roz::PurchaseInfo& purchase) override {
    Track("2umfai", {{purchase.amount, purchase.currency, purchase.transactionId}});
  }
  void TutorialBegin(const std::string&) override { Track("xajihq"); }
  void TutorialStepCompleted(const std::string&, const std::string&) override { Track("n642ub"); }
  void TutorialEnd(const std::string&) override { Track("4j2gv6"); }
  void AppLaunch(const std::string&) { Track("40xuiq"); }
  void GameStart(const std::string&, const std::string&) { Track("x4ystb"); }
  void GameEnd(const std::string&, const std::string&, const std::string&) { Track("uhaf8j"); }

  // This and the empty methods below accept the call and send nothing.
  void LogEvent(const std::string&, const Roz::Properties&) override {}
  void ScreenViewed(const std::string&, const std::string&) override {}
  void SetUser(const Roz::IUserSystem&) override {}
  void Install() {}

 private:
  // Left out, the revenue is an empty optional and the event goes out with its token alone.
  void Track(std::string token, std::optional<Sdk::Attribution::Revenue> revenue = {});

  std::shared_ptr<const Roz::IUserSystem> userSystem_;
  Sdk::Attribution::Config config_;
  bool initialized_ = false;
};

}  // namespace Vorne::Client

/*
 * Declares one object that serves three roles: start-up, analytics and crash logging.
 * InitializeAsync sets the flag that IsInitialized reports; the other methods neither set it nor
 * check it.
 */
#pragma once

#include "kit/systems/roles.h"

namespace Vorne::Roz {

// The mobile analytics and crash-report SDK as an analytics and crash-log sink.
class FirebaseSystem : public IInitializeSystem,
                       public IAnalyticsSystem,
                       public ICrashLogSystem,
                       public std::enable_shared_from_this<FirebaseSystem> {
 public:
  std::string Name() const override { return "Firebase Service"; }
  bool IsInitialized() const { return initialized_; }
  // Throws when the SDK's dependencies cannot be resolved, and returns at once after an earlier
  // success.
  Task<> InitializeAsync() override;

  void LogEvent(const std::string& eventName, const Properties& properties) override;
  void SignUp(const std::string& method) override;
  void AdImpression(const std::string& id, const std::string& placement, const std::string& type) override;
  // Purchases send no event from here.
  void InAppPurchase(const PurchaseInfo&) override {}
  void TutorialBegin(const std::string& id) override;
  void TutorialStepCompleted(const std::string& id, const std::string& stepId) override;
  void TutorialEnd(const std::string& id) override;
  // Screen views are accepted and dropped.
  void ScreenViewed(const std::string&, const std::string&) override {}
  void SetUser(const IUserSystem& userSystem) override;

  void Install() {}
  // `loginType` has no effect on what is sent.
  void AppLaunch(const std::string& loginType);
  // An empty game type or result is left out.
  void GameStart(const std::string& id, const std::string& gameType = {});
  // With an empty type and the result "win", the event holds the id and the result only.
  void GameEnd(const std::string& id, const std::string& gameType = {}, const std::string& result = {});

  void SetCrashLogUser(const IUserSystem& userSystem) override;
  void SendLog(const std::string& text);
  void SendException(const std::exception& error);

 private:
  // Set once the dependency check has passed, and not cleared afterwards.
  bool initialized_ = false;
};

// The game's adapter.
class CustomFirebaseSystem final : public FirebaseSystem {};

}  // namespace Vorne::Roz

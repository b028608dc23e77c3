#pragma once

// The roles that a service can take in the container. A service implements any number of them.

#include <optional>
#include <string>

#include "kit/systems/logger.h"
#include "platform/core/task.h"
#include "platform/sdk/properties.h"

namespace Vorne::Roz {

class ISystem {
 public:
  virtual ~ISystem() = default;
  // The fixed name that log lines use.
  virtual std::string Name() const = 0;
};

class IInitializeSystem : public virtual ISystem {
 public:
  // Told that its own initialisation failed.
  virtual void Failed(ILogger& /*logger*/, const std::exception_ptr& /*error*/) {}
  virtual Task<> InitializeAsync() = 0;
};

class IShutdownSystem : public virtual ISystem {
 public:
  virtual Task<> ShutdownAsync() = 0;
};

class IApplicationPauseSystem : public virtual ISystem {
 public:
  virtual Task<> PauseAsync() = 0;
  virtual Task<> ResumeAsync() = 0;
};

class IUserSystem {
 public:
  virtual ~IUserSystem() = default;
  virtual std::string UserId() const = 0;
};

using Properties = Sdk::Properties;

// An app-store purchase, as analytics hears of it.
struct PurchaseInfo {
  double amount = 0;
  std::string currency = {}, id = {};
  std::optional<double> amountInUsd = {};
  std::string product = {}, receiptInfo = {}, sku = {}, store = {}, transactionId = {}, source = {};
};

// A sink sends or records its event and returns without waiting.
class IAnalyticsSystem : public virtual ISystem {
 public:
  virtual void LogEvent(const std::string& eventName, const Properties& properties) = 0;
  virtual void SignUp(const std::string& method) = 0;
  virtual void AdImpression(const std::string& id, const std::string& placement, const std::string& type) = 0;
  virtual void InAppPurchase(const PurchaseInfo& purchase) = 0;
  virtual void TutorialBegin(const std::string& id) = 0;
  virtual void TutorialStepCompleted(const std::string& id, const std::string& stepId) = 0;
  virtual void TutorialEnd(const std::string& id) = 0;
  virtual void ScreenViewed(const std::string& screenName, const std::string& screenBefore) = 0;
  virtual void SetUser(const IUserSystem& userSystem) = 0;
};

class ICrashLogSystem : public virtual ISystem {
 public:
  virtual void SetCrashLogUser(const IUserSystem& userSystem) = 0;
};

}  // namespace Vorne::Roz

#pragma once

#include <vector>

#include "kit/systems/roles.h"

namespace Vorne::Roz {

// Passes each call on to every analytics service, in order; or, given `only`, to those services alone.
// An error in one sink stops the call there.
class AnalyticsSystem final : public ISystem {
 public:
  using Sinks = std::vector<std::shared_ptr<IAnalyticsSystem>>;
  using Only = const std::optional<Sinks>&;

  // The list is shared with its owner, so a service that joins it later is reached too.
  explicit AnalyticsSystem(std::shared_ptr<const Sinks> sinks) : sinks_(std::move(sinks)) {}

  std::string Name() const override { return "Analytics System"; }

  // Throws ArgumentException for an empty name.
  void LogEvent(const std::string& eventName, const Properties& properties = {}, Only only = {}) const;
  void SignUp(const std::string& method, Only only = {}) const;
  void AdImpression(const std::string& id, const std::string& placement, const std::string& type,
                    Only only = {}) const;
  void InAppPurchase(const PurchaseInfo& purchase, Only only = {}) const;
  void TutorialBegin(const std::string& id, Only only = {}) const;
  void TutorialStepCompleted(const std::string& id, const std::string& stepId, Only only = {}) const;
  void TutorialEnd(const std::string& id, Only only = {}) const;
  void ScreenViewed(const std::string& screenName, const std::string& screenBefore, Only only = {}) const;
  void SetUser(const IUserSystem& userSystem, Only only = {}) const;

 private:
  template <class Operation, class... Args>
  void Forward(Only only, Operation operation, const Args&... args) const;

  std::shared_ptr<const Sinks> sinks_;
};

}  // namespace Vorne::Roz

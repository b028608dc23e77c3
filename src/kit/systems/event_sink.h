#pragma once

#include "kit/systems/roles.h"

namespace Vorne::Roz {

// The events that the backend and the analytics service name alike, each turned into a LogEvent.
class EventSink : public IAnalyticsSystem {
 public:
  void AdImpression(const std::string& id, const std::string& placement, const std::string& type) override;
  void TutorialBegin(const std::string& id) override;
  void TutorialStepCompleted(const std::string& id, const std::string& stepId) override;
  void TutorialEnd(const std::string& id) override;

 protected:
  // The two differ only in what they call the transaction id.
  void LogPurchase(const PurchaseInfo& purchase, const char* transactionIdKey);
};

}  // namespace Vorne::Roz

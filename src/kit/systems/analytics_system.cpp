/*
 * Fans each analytics call out to a list of sinks. Every public method hands Forward a pointer to
 * the interface method of the same name, with its own arguments. Forward picks the list and makes
 * the calls, so a new event needs only one more such line here and its declarations.
 */
#include "kit/systems/analytics_system.h"

#include "kit/systems/enumerable_extensions.h"

namespace Vorne::Roz {

template <class Operation, class... Args>
void AnalyticsSystem::Forward(Only only, Operation operation, const Args&... args) const {
  // An `only` that holds an empty list reaches nobody; just an absent one means all sinks. The
  // chosen list is walked in place, not copied, so a sink must not register another service during
  // the call. The pointer is to a virtual method, so each sink's own override runs.
  EnumerableExtensions::ForEach(only ? *only : *sinks_,
                                [&](const auto& sink) { ((*sink).*operation)(args...); });
}

void AnalyticsSystem::LogEvent(const std::string& eventName, const Properties& properties, Only only) const {
  // Checked before the walk, so that no sink has received the event when this throws.
  if (eventName.empty()) throw ArgumentException("Event name cannot be empty");
  Forward(only, &IAnalyticsSystem::LogEvent, eventName, properties);
}

void AnalyticsSystem::SignUp(const std::string& method, Only only) const {
  Forward(only, &IAnalyticsSystem::SignUp, method);
}

void AnalyticsSystem::AdImpression(const std::string& id, const std::string& placement,
                                   const std::string& type, Only only) const {
  Forward(only, &IAnalyticsSystem::AdImpression, id, placement, type);
}

void AnalyticsSystem::InAppPurchase(const PurchaseInfo& purchase, Only only) const {
  Forward(only, &IAnalyticsSystem::InAppPurchase, purchase);
}

void AnalyticsSystem::TutorialBegin(const std::string& id, Only only) const {
  Forward(only, &IAnalyticsSystem::TutorialBegin, id);
}

void AnalyticsSystem::TutorialStepCompleted(const std::string& id, const std::string& stepId,
                                            Only only) const {
  Forward(only, &IAnalyticsSystem::TutorialStepCompleted, id, stepId);
}

void AnalyticsSystem::TutorialEnd(const std::string& id, Only only) const {
  Forward(only, &IAnalyticsSystem::TutorialEnd, id);
}

void AnalyticsSystem::ScreenViewed(const std::string& screenName, const std::string& screenBefore,
                                   Only only) const {
  Forward(only, &IAnalyticsSystem::ScreenViewed, screenName, screenBefore);
}

void AnalyticsSystem::SetUser(const IUserSystem& userSystem, Only only) const {
  Forward(only, &IAnalyticsSystem::SetUser, userSystem);
}

}  // namespace Vorne::Roz

/*
 * Forwards the game's events to two systems. Screens, sign-ups, tutorials, ads and purchases go to
 * _analyticsSystem, while day, team, tournament, item and order events go straight to _diveSystem
 * under event names and keys fixed here. Errors take neither way and go to the analytics service
 * itself. No event is stored here, so the methods need no order among themselves.
 */
#include "gameplay/day/merge_analytics_system.h"

#include "kit/adapters/dive_system.h"
#include "kit/systems/analytics_system.h"
#include "platform/sdk/analytics_service.h"

namespace Vorne::Client {

// screenBefore is an empty string when the caller leaves it out, and is passed on like that.
void MergeAnalyticsSystem::ScreenViewed(const std::string& screenName, const std::string& screenBefore) {
  _analyticsSystem->ScreenViewed(screenName, screenBefore);
}

// The account string itself becomes the event name, so each different account value makes an event
// of its own.
void MergeAnalyticsSystem::SocialAccountLinked(const std::string& account,
                                               const Roz::Properties& properties) {
  _analyticsSystem->LogEvent(account, properties);
}

void MergeAnalyticsSystem::SignUp(const std::string& method) { _analyticsSystem->SignUp(method); }

void MergeAnalyticsSystem::TutorialStarted(const std::string& id) { _analyticsSystem->TutorialBegin(id); }

void MergeAnalyticsSystem::TutorialStepCompleted(const std::string& id, const std::string& stepId) {
  _analyticsSystem->TutorialStepCompleted(id, stepId);
}

void MergeAnalyticsSystem::TutorialCompleted(const std::string& id) { _analyticsSystem->TutorialEnd(id); }

void MergeAnalyticsSystem::AdStarted(const std::string& id, const std::string& placement,
                                     const std::string& type) {
  _analyticsSystem->AdImpression(id, placement, type);
}

void MergeAnalyticsSystem::PurchaseCompleted(const Roz::PurchaseInfo& purchase) {
  _analyticsSystem->InAppPurchase(purchase);
}

void MergeAnalyticsSystem::DayStarted(const std::string& day) {
  // The id is text here, and DayFinished turns its number into text too, so both events of day 12
  // carry "12".
  _diveSystem->LogEvent("dayStarted", {{"id", day}});
}

void MergeAnalyticsSystem::DayFinished(int day, int coins, int likes, float fps) {
  _diveSystem->LogEvent("dayFinished",
                        {{"id", std::to_string(day)}, {"coins", coins}, {"likes", likes}, {"avg_fps", fps}});
  // This is the day just finished, not the next one: finishing day 7 sets level 7.
  _diveSystem->SetPlayerLevel(day);
}

void MergeAnalyticsSystem::JoinedTournament(const std::string& id, int duration) {
  _diveSystem->LogEvent("joinedTournament", {{"id", id}, {"duration", duration}});
}

void MergeAnalyticsSystem::JoinedTeam(const std::string& id) {
  _diveSystem->LogEvent("joinedTeam", {{"id", id}});
}

void MergeAnalyticsSystem::LeftTeam(const std::string& id) {
  _diveSystem->LogEvent("leftTeam", {{"id", id}});
}

void MergeAnalyticsSystem::CreatedTeam(const std::string& id, const std::string& name,
                                       const std::string& type, int minimumLevel, int coins) {
  _diveSystem->LogEvent(
      "createdTeam",
      {{"id", id}, {"name", name}, {"type", type}, {"min_level", minimumLevel}, {"coins", coins}});
}

void MergeAnalyticsSystem::ItemMerged(const std::string& item, int fps) {
  _diveSystem->LogEvent("itemMerged", {{"item", item}, {"fps", fps}});
}

void MergeAnalyticsSystem::ItemSpawned(const std::string& item, const std::string& spawner, int fps) {
  _diveSystem->LogEvent("itemSpawned", {{"item", item}, {"spawner", spawner}, {"fps", fps}});
}

void MergeAnalyticsSystem::OrderCompleted(const std::string& day, int number, bool isCombo,
                                          float remainingComboTime, int likes,
                                          const std::vector<std::string>& items) {
  // OrderController counts number from 1 and passes a remaining time of 0 when no combo ran.
  // isCombo goes out as 1 or 0, and the item ids travel together as one parameter.
  _diveSystem->LogEvent("orderCompleted", {{"day", day},
                                           {"number", number},
                                           {"isCombo", isCombo ? 1 : 0},
                                           {"remaining_combo_time", remainingComboTime},
                                           {"like", likes},
                                           {"items", items}});
}

void MergeAnalyticsSystem::SendError(const std::string& description) {
  // Each error sent here has the same code, so only the description tells one from another.
  Sdk::AnalyticsService::Get().RecordError("100", description);
}

}  // namespace Vorne::Client

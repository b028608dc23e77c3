/*
 * Turns the game's analytics and crash-log calls into calls on the mobile analytics SDK. The event
 * methods build a list of properties and hand it to LogEvent, which makes each value text before
 * it is sent. User ids, log lines and exceptions go straight to the SDK.
 */
#include "kit/adapters/firebase_system.h"

#include "platform/core/log.h"
#include "platform/sdk/mobile_analytics.h"

namespace Vorne::Roz {

using Sdk::MobileAnalytics;

namespace {

// The id is sent even when it is empty; the other two appear only when they hold text.
Properties GameProperties(const std::string& id, const std::string& gameType,
                          const std::string& result = {}) {
  Properties properties = {{"id", id}};
  if (!gameType.empty()) properties.emplace_back("gameType", gameType);
  if (!result.empty()) properties.emplace_back("result", result);
  return properties;
}

}  // namespace

Task<> FirebaseSystem::InitializeAsync() {
  if (initialized_) co_return;
  // Any status but the available one is logged and thrown. The flag then stays false, so a later
  // call checks again.
  const std::string status = co_await MobileAnalytics::Get().CheckAndFixDependenciesAsync();
  if (status != MobileAnalytics::kDependenciesAvailable) {
    const std::string message = fmt::format("Could not resolve all Firebase dependencies: {0}", status);
    Log::Error(message);
    throw Exception(message);
  }
  initialized_ = true;
}

void FirebaseSystem::LogEvent(const std::string& eventName, const Properties& properties) {
  Properties parameters;
  // The pairs keep their order, and a repeated key is passed on twice.
  for (const auto& [key, value] : properties) parameters.emplace_back(key, Sdk::TextOf(value));
  MobileAnalytics::Get().LogEvent(eventName, parameters);
}

void FirebaseSystem::SignUp(const std::string& method) { LogEvent("sign_up", {{"method", method}}); }

void FirebaseSystem::AdImpression(const std::string& id, const std::string& placement,
                                  const std::string& type) {
  LogEvent("ad_view", {{"id", id}, {"placement", placement}, {"type", type}});
}

void FirebaseSystem::TutorialBegin(const std::string& id) {
  LogEvent(MobileAnalytics::kEventTutorialBegin, {{"id", id}});
}

void FirebaseSystem::TutorialStepCompleted(const std::string& id, const std::string& stepId) {
  // The begin and end events use the SDK's own names, while a step has a name given here.
  LogEvent("tutorial_step_complete", {{"id", id}, {"stepId", stepId}});
}

void FirebaseSystem::TutorialEnd(const std::string& id) {
  LogEvent(MobileAnalytics::kEventTutorialComplete, {{"id", id}});
}

void FirebaseSystem::SetUser(const IUserSystem& userSystem) {
  MobileAnalytics::Get().SetUserId(userSystem.UserId());
}

void FirebaseSystem::AppLaunch(const std::string&) { LogEvent(MobileAnalytics::kEventLogin, {}); }

void FirebaseSystem::GameStart(const std::string& id, const std::string& gameType) {
  LogEvent("game_start", GameProperties(id, gameType));
}

void FirebaseSystem::GameEnd(const std::string& id, const std::string& gameType, const std::string& result) {
  LogEvent("game_end", GameProperties(id, gameType, result));
}

// This and SetUser pass the same id to two different SDK calls, so a change of user needs both.
void FirebaseSystem::SetCrashLogUser(const IUserSystem& userSystem) {
  MobileAnalytics::Get().SetCrashUserId(userSystem.UserId());
}

void FirebaseSystem::SendLog(const std::string& text) { MobileAnalytics::Get().LogToCrashReport(text); }

// The report gets the text that Describe makes, not the exception object.
void FirebaseSystem::SendException(const std::exception& error) {
  MobileAnalytics::Get().RecordNonFatal(Describe(error));
}

}  // namespace Vorne::Roz

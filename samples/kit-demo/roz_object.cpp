/*
 * Wires the kit's services into one container, starts them and runs an example over them. Awake
 * constructs the services, Initialize waits for the container before it attaches the user to
 * analytics and crash log, and a click before the container is ready ends in a warning. The team,
 * economy and leaderboard systems share one NakamaSystem, which gets its session through
 * ProvideSession.
 */
#include "roz_object.h"

#include <fmt/format.h>

#include "frame/startup/constants.h"
#include "frame/startup/session_provider.h"
#include "platform/device/preferences.h"
#include "platform/device/profile.h"

namespace Vorne::Samples {

using namespace Roz;

namespace {

// A board that every backend of the game has.
constexpr const char* kLeaderboardId = Client::Constants::USER_LEADERBOARD_GLOBAL_ID;

// The device id is kept once the backend has signed it in.
Task<Nakama::SessionRef> ProvideSession(Nakama::Client& client) {
  // A kept id wins over the one the profile answers, so the player stays on the same account. An
  // error from the sign-in leaves before the id is stored.
  Preferences& preferences = Preferences::Get();
  const char* key = Client::Constants::PP_KEY_DEVICE_ID;
  const std::string deviceId =
      preferences.HasKey(key) ? preferences.GetString(key) : Profile::Get().DeviceId();
  Nakama::SessionRef session = co_await Client::RestoreOrSignIn(client, deviceId);
  preferences.SetString(key, deviceId);
  co_return session;
}

// An example of a rule that a game checks before a team is created.
Task<bool> HasAccountMetadata(Nakama::Client& client, Nakama::SessionRef session) {
  // The test is on the length of the metadata: an empty object, {}, has 2 characters and is
  // refused, while {"a":1} has 7 and passes.
  co_return (co_await client.GetAccountAsync(session)).User.Metadata.size() > 4;
}

// Turns each item into text first, then puts commas between them. No items give an empty string,
// and a single one stands without a comma.
template <class Items, class ToText>
std::string Join(const Items& items, ToText toText) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(toText(item));
  return fmt::to_string(fmt::join(texts, ", "));
}

}  // namespace

// The order follows the constructors: the logger goes into the container and into NakamaSystem,
// and NakamaSystem goes into the three systems built on it, so each has to exist before it is
// passed on.
void RozObject::Awake() {
  logger_ = std::make_shared<EngineLogger>();
  systems_ = std::make_shared<Systems>("MainSystem", logger_);

  firebaseSystem_ = std::make_shared<FirebaseSystem>();
  diveSystem_ = std::make_shared<DiveSystem>(
      DiveSystem::Def{.appToken = "your-app-token",
                      .hashKey = "your-hash-key",
                      .apiURL = "https://api.example.com",
                      .analyticsURL = "https://events.example.com",
                      .gameVersion = "0.1",
                      .gameBuildNumber = 1,
                      .environment = Sdk::AnalyticsService::Environment::Development,
                      .hasIdentityConsent = true,
                      .showsInfoLogs = true});
  facebookSystem_ = std::make_shared<FacebookSystem>();
  nakamaSystem_ = std::make_shared<NakamaSystem>(logger_, scheme_, backend_.host, backend_.port, backend_.key,
                                                 ProvideSession);
  teamSystem_ = std::make_shared<TeamNakamaSystem>(nakamaSystem_);
  economySystem_ = std::make_shared<EconomyNakamaSystem>(nakamaSystem_);
  leaderboardsSystem_ =
      std::make_shared<LeaderboardsNakamaSystem>(nakamaSystem_, std::vector<std::string>{kLeaderboardId});

  systems_->Add(firebaseSystem_).Add(diveSystem_).Add(facebookSystem_);
  systems_->Add(nakamaSystem_).Add(teamSystem_).Add(economySystem_).Add(leaderboardsSystem_);
}

Task<> RozObject::Initialize() {
  // The calls below use the signed-in user, so they wait for the container. If a service fails to
  // start, the error leaves here and no launch is recorded.
  co_await systems_->InitializeAsync();
  systems_->Analytics->SetUser(*nakamaSystem_);
  systems_->CrashLog->SetCrashLogUser(*nakamaSystem_);
  Sdk::AnalyticsService::Get().RecordLaunch();
}

Task<> RozObject::ButtonClickedExample() {
  if (!systems_->IsInitialized()) co_return logger_->Warn("The services are still starting.");
  systems_->Analytics->LogEvent("Button clicked");
  // The same event again, this time with Firebase named as its one sink.
  systems_->Analytics->LogEvent("Button clicked", {}, AnalyticsSystem::Sinks{firebaseSystem_});

  // The rule goes along as a function, to be asked with the client and the session. Each step is
  // awaited before the next, so when the team is refused with an error, neither the team nor the
  // leaderboard is logged.
  co_await teamSystem_->CreateTeamAsync("", "", true, "", "{}", HasAccountMetadata);
  co_await LogTeam();
  co_await LogLeaderboard();
}

Task<> RozObject::LogTeam() {
  co_await teamSystem_->RefreshAsync();
  logger_->InfoFormat("User {0} is part of team: {1}", nakamaSystem_->UserId(),
                      teamSystem_->Team()->ToString());
  // The members come as key and value pairs, hence the second.
  logger_->InfoFormat("Team members are: {0}", Join(teamSystem_->TeamMembers(), [](const auto& member) {
                        return member.second.User.Username;
                      }));
  logger_->InfoFormat("Team chat history is: {0}",
                      Join(teamSystem_->ChatHistory(), [](const auto& message) { return message.Content; }));
}

Task<> RozObject::LogLeaderboard() {
  // Refreshed before the records are read. The id is the one that Awake gave to the leaderboards
  // system.
  co_await leaderboardsSystem_->RefreshAsync(kLeaderboardId);
  logger_->InfoFormat("'{0}' records are: {1}", kLeaderboardId,
                      Join(leaderboardsSystem_->GetRecords(kLeaderboardId),
                           [](const auto& record) { return record.Username + " " + record.Score; }));
}

}  // namespace Vorne::Samples

/*
 * Takes the game through start-up in good and bad conditions: a first launch, restarts hours
 * later, spoiled tokens, outages, a minimum build and quitting part way. Faults are laid on the
 * transport, the host or the stored files before the attempt that should meet them. A start that
 * succeeds is judged by its screen, its user and the number of device sign-ins; one that fails
 * must stop at the splash screen with nothing but a retry.
 */
#include "frame/startup/game_coordinator.h"

#include "frame/game_test.h"
#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/ui/general_popup.h"
#include "kit/backend/nakama_system.h"
#include "kit/systems/systems.h"
#include "platform/core/files.h"
#include "platform/device/preferences.h"
#include "platform/device/protected_storage.h"

namespace Vorne::Client {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Part of the request path, used both to count sign-ins and to aim faults at them.
constexpr const char* kSignIn = "/authenticate/device";

struct StartUp : GameTest {
  // Lists the services registered so far, so after a start-up that stopped early it shows how far
  // that got.
  std::vector<std::string> ServiceNames() const {
    std::vector<std::string> names;
    for (const auto& service : game.Coordinator().systems->InitializeOrder())
      names.push_back(service->Name());
    return names;
  }
  std::string UserId() const { return game.Coordinator().nakamaSystem->UserId(); }
  static std::string StoredToken() { return ProtectedStorage::Get().GetString(Constants::PP_KEY_AUTHTOKEN); }

  // Answers how often the device signed in on the way.
  size_t RestartToMenu(double hoursLater = 0) {
    game.QuitEngine();
    // The clock moves while no engine runs, so the time away is noticed only by the next start.
    // Clearing the requests then leaves just those of that start to count.
    game.clock.Advance(hoursLater * 3600);
    game.transport->ClearRequests();
    game.LaunchToMenu();
    return game.transport->Requests(kSignIn).size();
  }

  void ExpectOnlyTryAgain() {
    game.WaitUntil([&] { return game.Shows("Try Again!"); }, "the retry button");
    // Gives the popup time to finish, so that the buttons ruled out below are not merely late.
    game.Wait(0.5);
    EXPECT_TRUE(Ui().IsShowing(ScreenType::SplashScreen));
    EXPECT_FALSE(game.Find("ErrorPopup/Close"));
    EXPECT_FALSE(game.Find("ErrorPopup/ContactUs"));
  }
};

TEST_F(StartUp, RegistersTheServicesInTheirFixedOrder) {
  game.LaunchToMenu();
  // The whole list is compared, in order and by exact name, so adding, renaming or moving a
  // service means changing it here too.
  EXPECT_THAT(ServiceNames(), testing::ElementsAreArray({"Firebase Service",
                                                         "ResourcesSystem",
                                                         "UISystem",
                                                         "NetworkSystem",
                                                         "DataSystem",
                                                         "NakamaSystem",
                                                         "TeamNakamaSystem",
                                                         "EconomyNakamaSystem",
                                                         "IAPSystem",
                                                         "IronSourceSystem",
                                                         "Dive Service",
                                                         "AdjustSystem",
                                                         "LocalNotificationSystem",
                                                         "ReminderSystem",
                                                         "OneSignalSystem",
                                                         "GameSystem",
                                                         "Facebook Service",
                                                         "AppleSystem",
                                                         "LeaderboardsNakamaSystem",
                                                         "MergeSystem",
                                                         "PoolSystem",
                                                         "AudioSystem",
                                                         "FtueSystem",
                                                         "InAppReviewSystem"}));
  EXPECT_FALSE(game.log.Contains("initialize failed"));
}

TEST_F(StartUp, ANewPlayerSeesTheSplashScreenAndThenTheFirstDay) {
  game.Launch();
  game.StepFrames(4);
  EXPECT_TRUE(game.Shows("V.1.0.0 - 1"));

  game.WaitForScreen(ScreenType::GameplayScreen);
  EXPECT_EQ(StoredToken(), game.Coordinator().nakamaSystem->Session()->AuthToken());
  // The token may be held by ProtectedStorage but must not also turn up in the plain preferences
  // file.
  EXPECT_EQ(ReadFile(game.profile.PathOf("preferences.json"))->find(StoredToken()), std::string::npos);
  EXPECT_THAT(game.sandbox->journal.Read("analytics", "launch"), SizeIs(1));
  EXPECT_EQ(game.sandbox->journal.Read("analytics", "set_player_id").at(0).values.at("id"), UserId());
}

TEST_F(StartUp, KeepsTheSessionUntilItsLastDay) {
  constexpr double kTokenHours = 7 * 24;
  game.LaunchToMenu();
  const std::string user = UserId(), token = StoredToken();

  // A token lasts 168 hours. After 143 of them 25 remain and it is kept; two hours later 23
  // remain, less than a day, and the device signs in again.
  EXPECT_EQ(RestartToMenu(kTokenHours - 25), 0u);
  EXPECT_EQ(StoredToken(), token);
  EXPECT_EQ(RestartToMenu(2), 1u);
  EXPECT_NE(StoredToken(), token);
  EXPECT_EQ(UserId(), user);
}

TEST_F(StartUp, SignsInAgainWhenTheStoredSessionIsRefusedOrUnreadable) {
  game.LaunchToMenu();
  // The first is a real token with one character too many, the second has no token structure at
  // all.
  const std::string user = UserId(), forged = StoredToken() + "x";
  for (const std::string& token : {forged, std::string("not a token")}) {
    ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, token);
    // The refresh token is spoiled as well; a good one could renew the session without the sign-in
    // that is counted here.
    ProtectedStorage::Get().SetString(Constants::PP_KEY_REFRESHTOKEN, token);
    EXPECT_EQ(RestartToMenu(), 1u);
    EXPECT_NE(StoredToken(), token);
    EXPECT_EQ(UserId(), user);
  }
}

// The stored session may be that of a linked account, which the device id would not lead back to.
TEST_F(StartUp, AnOutageDoesNotCostTheStoredSession) {
  const auto linked = game.SignInOther("Linked");
  ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, linked->AuthToken());
  // Fails a single read of the account, so the retry gets through. Had the game dropped the
  // session and signed in by device, the user id at the end would differ.
  game.transport->Inject("/v2/account", {.answer = {{500, "{}"}}});
  game.Launch();
  game.Tap("ErrorPopup/Custom");
  game.WaitForScreen(ScreenType::GameplayScreen);
  EXPECT_EQ(UserId(), linked->UserId());
}

TEST_F(StartUp, OfflineItWaitsForARetryThatFindsTheNetwork) {
  game.host.online = false;
  game.Launch();
  ExpectOnlyTryAgain();
  // Start-up halts after the fourth service. Those that talk to the backend come later, which is
  // why no request is seen below.
  EXPECT_THAT(ServiceNames(),
              ElementsAre("Firebase Service", "ResourcesSystem", "UISystem", "NetworkSystem"));
  // Losing focus while most services are still missing must not raise an error; TearDown would
  // report it.
  game.engine->SetFocus(false);

  game.Tap("ErrorPopup/Custom");
  ExpectOnlyTryAgain();
  EXPECT_THAT(game.transport->Requests(), IsEmpty());

  game.host.online = true;
  game.Tap("ErrorPopup/Custom");
  // A second tap on the same spot right after the first. The single sign-in counted below shows
  // that it did not begin another start-up.
  game.TapAt(game.Find("ErrorPopup/Custom")->Rectangle().ScreenRect().Center());
  game.WaitForScreen(ScreenType::GameplayScreen);
  game.Wait(1);
  EXPECT_THAT(game.transport->Requests(kSignIn), SizeIs(1));
  EXPECT_FALSE(game.Find("ErrorPopup"));
}

TEST_F(StartUp, AFailedSignInOffersARetryThatLeavesNothingBehind) {
  // Each fault is used up by one request, in this order: a refused connection, an answer that
  // takes too long and a rejection by the server. The fourth attempt meets none and succeeds.
  game.transport->Inject(kSignIn, {.refuse = true});
  game.transport->Inject(kSignIn, {.delaySeconds = 60});
  game.transport->Inject(kSignIn, {.answer = {{401, R"({"code":16,"message":"Server key invalid"})"}}});
  game.Launch();
  for (int failure = 0; failure < 3; ++failure) {
    ExpectOnlyTryAgain();
    // The services built over the backend fail with it, and say nothing of their own.
    std::vector<std::string> lines;
    for (const Log::Line& line : game.log.Lines()) lines.push_back(line.text);
    // The log is not emptied between attempts, so each failure must add exactly one line: one
    // after the first, three after the third.
    EXPECT_THAT(lines,
                testing::AllOf(SizeIs(failure + 1),
                               testing::Each(testing::StartsWith("NakamaSystem, initialize failed: "))));
    const Handle popup = game.Find("ErrorPopup");
    game.Tap("ErrorPopup/Custom");
    // The handle turns false once its object is destroyed. Without this wait the next pass could
    // find the retry button of the old popup and take it for a new failure.
    game.WaitUntil([&] { return !popup; }, "the popup to go");
  }
  game.WaitForScreen(ScreenType::GameplayScreen);
  // A failed attempt that left its objects behind would show here as a second AudioSystem.
  EXPECT_THAT(World::Get().Root().GetAllInChildren<AudioSystem>(), SizeIs(1));
}

TEST_F(StartUp, AFirstDayThatCannotBeFetchedOffersARetry) {
  // Unlike an injected fault, the hook stays in force until it is cleared, so storage keeps
  // failing while the sign-in goes through.
  game.transport->hook = [](const Nakama::HttpRequest& request) {
    return Testing::InProcessTransport::Fault{.refuse = request.target.starts_with("/v2/storage")};
  };
  game.Launch();
  ExpectOnlyTryAgain();
  game.transport->hook = {};
  game.Tap("ErrorPopup/Custom");
  game.WaitForScreen(ScreenType::GameplayScreen);
}

TEST_F(StartUp, OnlyAHigherMinimumBuildLocksTheGame) {
  // The running build is 1. A minimum of 1 is met, 1.5 is not a whole number and is logged and
  // ignored, and 2 locks the game.
  for (const auto& [minimum, locked] : {std::pair{"1", false}, {"1.5", false}, {"2", true}}) {
    SCOPED_TRACE(minimum);
    WriteFileAtomically(game.profile.PathOf("remote_config.json"),
                        std::string(R"({"min_buildNumber":")") + minimum + "\"}");
    RestartToMenu();
    EXPECT_EQ(game.Shows("Please Update the game!"), locked);
    EXPECT_EQ(game.CanTap(*game.Find("MainViewPanel/Play")), !locked);
  }
  EXPECT_TRUE(game.log.Contains("min_buildNumber is not a whole number: 1.5"));
  // The locking value stands last in the list, so its popup is the one still open here.
  EXPECT_FALSE(game.Find("GeneralPopup/Close"));
  EXPECT_EQ(game.WaitForView<GeneralPopup>().SortingOrder(), 999);
}

TEST_F(StartUp, CanBeQuitAtAnyFrame) {
  // Stops after 0, 2, 4 and so on up to 44 frames, always with the same profile. The full launch
  // afterwards shows that no interrupted start left something that blocks the next.
  for (int frames = 0; frames < 45; frames += 2) {
    game.Launch();
    game.StepFrames(frames);
    game.QuitEngine();
  }
  game.LaunchToFirstDay();
}

}  // namespace

}  // namespace Vorne::Client

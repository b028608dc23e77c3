/*
 * Sends analytics calls through Systems and compares what each sink passes on. The sandbox SDKs
 * write to a shared journal, which Heard reads in portions, while the backend's share is taken
 * from the request bodies that the transport recorded. Most tests call Initialize first, which
 * starts the sinks and discards their start events, so that later lists hold just the calls under
 * test. Tests about starting or failing set up the sandbox before that step or leave it out.
 */
#include "kit/adapters/dive_system.h"
#include "kit/adapters/facebook_system.h"
#include "kit/adapters/firebase_system.h"
#include "kit/adapters/utilities.h"
#include "kit/kit_fixture.h"
#include "kit/systems/systems.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/device/protected_storage.h"
#include "platform/sdk/local/sandbox.h"
#include "services/attribution/adjust_system.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

using namespace Roz;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;
using Lines = std::vector<std::string>;

// The four sinks in the game's order, over the sandbox SDKs and the local backend.
class Analytics : public KitFixture {
 protected:
  // Adding a sink does not start it. A test can therefore still change the sandbox, or call a sink
  // too early, before it runs Initialize.
  Analytics() { systems.Add(firebase).Add(nakama).Add(dive).Add(adjust); }

  void Initialize() {
    Await(systems.InitializeAsync());
    // The results are dropped on purpose: reading moves the position in seen_ past the start
    // events.
    for (const char* sdk : {"analytics", "mobile_analytics", "attribution"}) Heard(sdk);
  }

  // What an SDK has heard since the last call, as "event key=value ...".
  Lines Heard(const std::string& sdk) {
    Lines lines;
    for (const auto& entry : sandbox.journal.Read(sdk)) {
      lines.push_back(entry.event);
      for (const auto& [key, value] : entry.values) lines.back() += " " + key + "=" + value;
    }
    // The exchange stores the new total and returns the old one, and that many lines are cut from
    // the front. With 5 lines seen before and 8 now, the last 3 remain. The journal must not have
    // dropped entries in between, or the old count could exceed the list.
    lines.erase(lines.begin(), lines.begin() + std::exchange(seen_[sdk], lines.size()));
    return lines;
  }

  // Unlike Heard this keeps no position, so it returns the events of all requests still recorded.
  // A property that is not a JSON string makes get throw, which holds the sink to sending numbers
  // as text.
  Lines BackendEvents() {
    Lines lines;
    for (const auto& request : transport.Requests("/v2/event")) {
      const Json event = ParseJson(request.body);
      lines.push_back(event["name"]);
      for (const auto& member : event["properties"].items())
        lines.back() += " " + member.key() + "=" + member.value().get<std::string>();
    }
    return lines;
  }

  // Members are built in this order and destroyed in reverse: the profile needs the folder, the
  // sinks need systems or nakama, and the constructor body needs them all.
  TempDirectory folder;
  Profile profile{folder.Path()};
  ProtectedStorage secrets{profile.PathOf("secrets.json"), ""};
  Sdk::Sandbox sandbox;
  Systems systems{"ROZ", logger};
  std::shared_ptr<FirebaseSystem> firebase = std::make_shared<CustomFirebaseSystem>();
  std::shared_ptr<NakamaSystem> nakama = NewNakama();
  std::shared_ptr<CustomeDiveSystem> dive = std::make_shared<CustomeDiveSystem>(
      DiveSystem::Def{.gameVersion = "1.2", .gameBuildNumber = 7}, nakama, logger);
  std::shared_ptr<Client::AdjustSystem> adjust =
      std::make_shared<Client::AdjustSystem>(nakama, Client::AdjustSystem::Def{.appToken = "abcdef123456"});

 private:
  std::map<std::string, size_t> seen_;
};

TEST_F(Analytics, EachSinkHearsEachCallInItsOwnWords) {
  Initialize();
  AnalyticsSystem& all = *systems.Analytics;
  all.SignUp("Apple");
  all.AdImpression("i", "p", "t");
  all.InAppPurchase({.amount = 1.99, .currency = "EUR", .receiptInfo = "SECRET", .transactionId = "T"});
  all.TutorialBegin("f");
  all.TutorialStepCompleted("f", "2");
  all.TutorialEnd("f");
  all.ScreenViewed("Home", "Store");
  // The empty value reaches the backend and the mobile analytics as empty text, but the analytics
  // SDK as the word null.
  all.LogEvent("own", {{"n", 3}, {"none", {}}});

  EXPECT_THAT(
      BackendEvents(),
      ElementsAre("sign_up method=Apple", "adStarted id=i placement=p type=t",
                  "purchaseCompleted amount=1.99 currency=EUR id= amountInUsd= product= receiptInfo=SECRET "
                  "sku= store= transaction_id=T source=",
                  "tutorialStarted id=f", "tutorialStepCompleted id=f stepId=2", "tutorialCompleted id=f",
                  "screenViewed screenName=Home screenBefore=Store", "own n=3 none="));
  EXPECT_THAT(
      Heard("analytics"),
      ElementsAre("signUp method=Apple", "adStarted id=i placement=p type=t",
                  "purchaseCompleted amount=1.99 amountInUsd= currency=EUR id= product= sku= source= store= "
                  "transactionId=T",
                  "tutorialStarted id=f", "tutorialStepCompleted id=f stepId=2", "tutorialCompleted id=f",
                  "screenViewed screenName=Home", "own n=3 none=null"));
  // Purchases and screen views are absent here, so eight calls leave six entries.
  EXPECT_THAT(Heard("mobile_analytics"),
              ElementsAre("sign_up method=Apple", "ad_view id=i placement=p type=t", "tutorial_begin id=f",
                          "tutorial_step_complete id=f stepId=2", "tutorial_complete id=f", "own n=3 none="));
  EXPECT_THAT(Heard("attribution"),
              ElementsAre("aymie9", "oy69hu", "2umfai currency=EUR revenue=1.99 transaction_id=T", "xajihq",
                          "n642ub", "4j2gv6"));
  // The receipt goes to the backend alone. The raw file is searched, so that a leak through any
  // SDK's entry would show.
  EXPECT_THAT(*ReadFile(profile.PathOf("journal.jsonl")), Not(HasSubstr("SECRET")));
}

TEST_F(Analytics, TheSdksStartOnceAndLearnTheUser) {
  // Initialize is not used here, since it would discard the start events that this test counts.
  // The two repeated starts below must add none.
  Await(systems.InitializeAsync());
  Await(dive->InitializeAsync());
  Await(adjust->InitializeAsync());
  systems.Analytics->SetUser(*nakama);
  systems.CrashLog->SetCrashLogUser(*nakama);
  const std::string id = nakama->UserId();
  EXPECT_THAT(Heard("analytics"), ElementsAre(HasSubstr("build_number=7"), "set_player_id id=" + id));
  EXPECT_THAT(Heard("mobile_analytics"), ElementsAre("set_user_id id=" + id, "set_crash_user_id id=" + id));
  // The user's id is already part of the start event, so nakama has to be signed in before adjust
  // starts.
  EXPECT_THAT(Heard("attribution"), ElementsAre(HasSubstr("external_device_id=" + id)));
}

TEST_F(Analytics, AListNarrowsACallAndALateSinkIsReached) {
  Initialize();
  EXPECT_THROW(systems.Analytics->LogEvent(""), ArgumentException);
  systems.Analytics->LogEvent("one", {}, AnalyticsSystem::Sinks{firebase});
  EXPECT_THAT(Heard("analytics"), IsEmpty());
  // Adding the same sink again does not replace the first entry: the next event reaches it twice.
  systems.Add(firebase);
  systems.Analytics->LogEvent("all");
  EXPECT_THAT(Heard("mobile_analytics"), ElementsAre("one", "all", "all"));
}

TEST_F(Analytics, TheBackendHearsNothingBeforeSignInAndItsFailuresAreIgnored) {
  nakama->SignUp("Apple");
  EXPECT_THAT(logger->lines, ElementsAre("System has not been initialized."));
  EXPECT_THAT(transport.Requests(), IsEmpty());
  Initialize();
  transport.reachable = false;
  nakama->SignUp("Apple");
  // SignUp gives nothing to await, so this leaves time for a failure to surface in the log.
  Wait(1);
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(Analytics, AnSdkThatCannotStartFailsItsServiceAlone) {
  sandbox.mobileAnalytics.dependencyStatus = "UnavailableMissing";
  sandbox.facebook.available = false;
  const auto facebook = std::make_shared<FacebookSystem>();
  systems.Add(facebook);
  Initialize();
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_THAT(logger->lines, Contains(HasSubstr("Failed to initialize Facebook SDK.")));
  EXPECT_TRUE(nakama->IsInitialized() && !firebase->IsInitialized() && !facebook->IsInitialized());

  sandbox.facebook.available = true;
  // A failed start is not final, and the same object can be started again. Initialize does not
  // drain this SDK, so the single entry also shows that the failed attempt wrote nothing.
  Await(facebook->InitializeAsync());
  EXPECT_THAT(Heard("facebook"), ElementsAre("activate_app"));
}

TEST_F(Analytics, RemoteConfigurationArrivesOrItsFailureIsLogged) {
  Lines minimums;
  // The parameter is the text to be served, not a path. The callback adds to minimums only on
  // success, so the one element at the end proves that the refused and the malformed fetch never
  // called it.
  const auto fetch = [&](const char* file) {
    WriteFileAtomically(profile.PathOf("remote_config.json"), file);
    dive->FetchRemoteConfig(
        [&](const auto& response) { minimums.push_back(response.RemoteConfig.at("min_buildNumber")); });
    Wait(0.1);
  };
  fetch("{}");
  EXPECT_EQ(logger->lines.back(), "Trying to get remote config values before the system is initialized");
  Initialize();
  fetch("{");
  EXPECT_THAT(logger->lines.back(),
              testing::StartsWith("Something went wrong getting remote config values: "));
  fetch(R"({"min_buildNumber": 9})");
  EXPECT_THAT(minimums, ElementsAre("9"));
}

TEST_F(Analytics, TheJournalStaysWithinItsCap) {
  const std::string filler(1000, 'x');
  // This writes over 1.2 million bytes. Reading the .old file below also requires that the journal
  // has rolled over, and the 2000 bytes of slack leave room for a line that crosses the cap.
  for (int i = 0; i < 1200; ++i) sandbox.journal.Write("test", std::to_string(i), {{"filler", filler}});
  EXPECT_EQ(sandbox.journal.Read("test").back().event, "1199");
  for (const char* name : {"journal.jsonl", "journal.jsonl.old"})
    EXPECT_LT(ReadFile(profile.PathOf(name))->size(), size_t(Sdk::Journal::kMaxBytes) + 2000);
}

TEST(RegionCode, FollowsTheDevicesLanguage) {
  // The codes are not simply the language in capitals: be gives BY and hr gives SH. An unknown
  // language falls back to EN, as does an enum value out of range.
  const std::pair<const char*, const char*> cases[] = {{"af", "AF"}, {"be", "BY"}, {"en", "EN"}, {"he", "IW"},
                                                       {"id", "IN"}, {"ja", "JA"}, {"nb", "NO"}, {"hr", "SH"},
                                                       {"vi", "VI"}, {"zh", "ZH"}, {"xx", "EN"}};
  for (const auto& [language, code] : cases)
    EXPECT_EQ(Utilities::Get2LetterISOCodeFromSystemLanguage(SystemLanguageOf(language)), code);
  EXPECT_EQ(Utilities::Get2LetterISOCodeFromSystemLanguage(SystemLanguage::ChineseTraditional), "CN");
  EXPECT_EQ(Utilities::Get2LetterISOCodeFromSystemLanguage(SystemLanguage(-1)), "EN");
}

}  // namespace

}  // namespace Vorne::Testing

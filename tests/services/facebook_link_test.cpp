/*
 * Drives the settings page's Facebook buttons and the sandbox login sheet through the game
 * harness, then compares what the player sees with what the backend holds. A test logs in by name,
 * reads the linked identity back through the API, and may quit and launch again to see what was
 * kept. Faults put on the in-process transport play a backend that fails. Popups have to be closed
 * before the next tap, since some tests log in several times in a row.
 */
#include <gtest/gtest.h>

#include "frame/startup/constants.h"
#include "kit/backend/nakama_system.h"
#include "platform/backend/api_error.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/device/profile.h"
#include "platform/device/protected_storage.h"
#include "services/accounts/social_connect_system.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using namespace Client;

class FacebookLink : public testing::Test {
 protected:
  // The harness member is built before this body runs, so the launch finds it ready, and a test
  // starts on the settings page.
  FacebookLink() { OpenSettings(); }

  void OpenSettings() {
    game.LaunchToMenu();
    game.OpenPage(PanelType::SettingsPanel);
  }

  void LogInAs(const std::string& name) {
    game.Tap("SettingsPanel/ConnectFacebook");
    game.Tap("LoginSheet/Name");
    game.Type(name);
    game.Tap("LoginSheet/Continue");
    game.Wait(1);
  }

  void Dismiss(const std::string& popup) {
    game.Tap(popup + "/Close");
    game.Wait(1);
  }

  // Asks the backend instead of the game's own state, so a page with the wrong button cannot hide
  // a wrong link. Empty means that nothing is linked.
  std::string LinkedId() {
    return game.Await(game.Api().GetAccountAsync(game.SignInPlayer())).User.FacebookId;
  }

  GameHarness game;
};

TEST_F(FacebookLink, LinksSurvivesARestartAndUnlinks) {
  LogInAs("Mika");
  EXPECT_TRUE(game.Shows("Facebook Account Linked!"));
  EXPECT_NE(LinkedId(), "");
  EXPECT_TRUE(game.Find("UnlinkFacebook") && !game.Find("ConnectFacebook"));
  EXPECT_EQ(game.transport->Requests("/link/facebook?sync=true").size(), 1u);
  const auto events = game.sandbox->journal.Read(Sdk::LocalAnalyticsService::kName, "FacebookAcountLinked");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].values.at("source"), "Settings");

  game.QuitEngine();
  OpenSettings();
  game.Tap("SettingsPanel/UnlinkFacebook");
  game.WaitFor("SettingsPanel/ConnectFacebook");
  EXPECT_EQ(LinkedId(), "");
  EXPECT_FALSE(game.sandbox->facebook.IsLoggedIn());
  EXPECT_EQ(game.Await(game.Coordinator().socialConnectSystem->UnlinkProvider(PlatformType::Facebook)),
            UnlinkPlatformResponse::None);
}

// The identity's name is as public as a Facebook id: the boards and every user record show it. Only the
// secret that this profile keeps, out of the log and the journal, signs in as it, after a restart too.
TEST_F(FacebookLink, OnlyThisProfileSignsInAsItsIdentityAndDoesSoAfterARestart) {
  LogInAs("Mika");
  Dismiss("GeneralPopup");
  const std::string userId = game.Coordinator().nakamaSystem->UserId(), publicId = LinkedId();
  ASSERT_EQ(publicId, "Mika");
  // Gives the id of the account that the token signs in as, or "refused". A refusal has to be a
  // 401, so a server error cannot pass for one.
  const auto signedInAs = [&](const std::string& token) -> std::string {
    try {
      return game.Await(game.Api().AuthenticateFacebookAsync(token, "", false, true))->UserId();
    } catch (const Nakama::ApiResponseException& refusal) {
      EXPECT_EQ(refusal.StatusCode, Nakama::HttpStatus::kUnauthorized);
      return "refused";
    }
  };
  // A full token reads sandbox, secret, name. These three carry the right name with no secret, an
  // empty one and a random one.
  for (const std::string& forged :
       {"sandbox:" + publicId, "sandbox::" + publicId, "sandbox:" + FreshUuid() + ":" + publicId})
    EXPECT_EQ(signedInAs(forged), "refused") << forged;

  const std::string token = game.sandbox->facebook.AccessToken();
  // The secret lies between the first and the last colon: in sandbox:abc:Mika they are at 7 and
  // 11, so 3 characters are taken from 8, which gives abc.
  const std::string secret = token.substr(token.find(':') + 1, token.rfind(':') - token.find(':') - 1);
  game.QuitEngine();
  OpenSettings();
  EXPECT_TRUE(game.Find("UnlinkFacebook"));
  EXPECT_EQ(signedInAs(game.sandbox->facebook.AccessToken()), userId);
  EXPECT_FALSE(game.log.Contains(secret));
  EXPECT_EQ(ReadFile(Profile::Get().PathOf("journal.jsonl")).value_or("").find(secret), std::string::npos);
}

// An older build kept a login that named the identity alone. It is given the profile's secret, and unlinks.
TEST_F(FacebookLink, ALoginKeptWithoutTheSecretStillUnlinks) {
  game.Await(game.Api().LinkFacebookAsync(game.SignInPlayer(), Sdk::LocalFacebook::TokenFor("Mika"), true));
  // The backend is linked with the full token while the profile keeps the short one. The write
  // comes before the quit because the next launch reads it.
  ProtectedStorage::Get().SetString("sandbox.facebook.token", "sandbox:Mika");
  game.QuitEngine();
  OpenSettings();
  EXPECT_EQ(game.sandbox->facebook.AccessToken(), Sdk::LocalFacebook::TokenFor("Mika"));
  game.Tap("SettingsPanel/UnlinkFacebook");
  game.WaitFor("SettingsPanel/ConnectFacebook");
  EXPECT_EQ(LinkedId(), "");
}

TEST_F(FacebookLink, CancellingChangesNothing) {
  game.Tap("SettingsPanel/ConnectFacebook");
  game.Tap("LoginSheet/Cancel");
  game.Wait(1);
  EXPECT_TRUE(game.log.Contains("USER CANCELLED"));
  EXPECT_FALSE(game.Find("ErrorPopup") || game.Find("GeneralPopup"));
  EXPECT_TRUE(game.transport->Requests("facebook").empty());
}

// Whether the other account made the name with this profile's secret (a conflict) or another profile's (the
// name is not this profile's to prove), the player is told whose it is, and stays who they were.
TEST_F(FacebookLink, AnotherAccountsIdentityIsToldAsAnotherPlayers) {
  const std::string userId = game.Coordinator().nakamaSystem->UserId();
  const std::string savedToken = ProtectedStorage::Get().GetString(Constants::PP_KEY_AUTHTOKEN);
  const std::string anotherProfilesToken = "sandbox:" + FreshUuid() + ":Noor";
  for (const auto& [name, othersToken] :
       {std::pair{"Mika", Sdk::LocalFacebook::TokenFor("Mika")}, std::pair{"Noor", anotherProfilesToken}}) {
    // The rival has to hold the name before the player logs in with it, so that the player's link
    // is the one turned down.
    game.Await(
        game.Api().LinkFacebookAsync(game.SignInOther(std::string("Rival") + name), othersToken, true));
    LogInAs(name);
    EXPECT_TRUE(game.Shows("This Facebook account belongs to another player.")) << name;
    EXPECT_TRUE(game.log.Contains("other linked profile")) << name;
    EXPECT_FALSE(game.log.Contains("sandbox:"));
    EXPECT_FALSE(game.Find("ErrorPopup") || game.Find("UnlinkFacebook")) << name;
    EXPECT_EQ(game.Coordinator().nakamaSystem->UserId(), userId);
    // An unchanged user id and saved token show that the failed link did not sign the player in as
    // the rival.
    EXPECT_EQ(ProtectedStorage::Get().GetString(Constants::PP_KEY_AUTHTOKEN), savedToken);
    Dismiss("GeneralPopup");
  }
}

TEST_F(FacebookLink, EveryFailureKeepsTheButton) {
  const InProcessTransport::Fault serverError{.answer = Nakama::HttpResponse{500, R"({"code":13})"}};
  // Closes the error popup as well, so that the next step can tap the page again.
  const auto expectFailure = [&](const char* logged, const char* button) {
    EXPECT_TRUE(game.log.Contains(logged)) << logged;
    Dismiss("ErrorPopup");
    EXPECT_TRUE(game.Find(button)) << logged;
  };

  game.transport->Inject("/link/facebook", serverError);
  LogInAs("Mika");
  expectFailure("reaching Nakama server", "ConnectFacebook");

  game.transport->Inject("/link/facebook", {.refuse = true});
  LogInAs("Mika");
  expectFailure("while connection with Facebook", "ConnectFacebook");

  // The link is made, but no account comes back.
  game.transport->Inject("/link/facebook", {});
  // Nakama's link route also lies under /v2/account, so the empty fault above gives the link
  // request an entry of its own and leaves this one for the read of the account.
  game.transport->Inject("/v2/account", {.answer = Nakama::HttpResponse{200, "{}"}});
  LogInAs("Mika");
  Dismiss("ErrorPopup");

  // The backend already holds this link from the attempt before, and the same account linking it
  // again succeeds.
  LogInAs("Mika");
  Dismiss("GeneralPopup");
  game.transport->Inject("/unlink/facebook", serverError);
  game.Tap("SettingsPanel/UnlinkFacebook");
  game.Wait(1);
  expectFailure("trying to unlink facebook", "UnlinkFacebook");

  // No connection is told as a refusal is, and the identity stays linked.
  game.transport->Inject("/unlink/facebook", {.refuse = true});
  game.Tap("SettingsPanel/UnlinkFacebook");
  game.Wait(1);
  expectFailure("trying to unlink facebook ; message: TransportException", "UnlinkFacebook");
  EXPECT_FALSE(LinkedId().empty());
  EXPECT_TRUE(game.sandbox->facebook.IsLoggedIn());
}

}  // namespace

}  // namespace Vorne::Testing

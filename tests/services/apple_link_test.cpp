/*
 * Runs a whole game against a local sign-in device and an in-process transport, and checks how an
 * Apple account is linked, unlinked and asked about. A test sets up the device, launches the game,
 * then has AppleSystem connect or tell whether the player is signed in. The effects are read from
 * the user id in the preferences, the token in the protected storage and the requests that went
 * out. The sandbox's journal tells full logins from quick ones.
 */
#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "platform/device/protected_storage.h"
#include "services/accounts/account_linking.h"
#include "services/accounts/apple_system.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using namespace Client;
using State = Sdk::AppleSignIn::CredentialState;

class AppleLink : public testing::Test {
 protected:
  // The device is set up first, so that the game finds it in this state from its launch on.
  void Launch(bool supported = true) {
    Device().supported = supported;
    Device().credential = Sdk::LocalAppleSignIn::CredentialFor("Mika");
    game.LaunchToMenu();
  }

  Sdk::LocalAppleSignIn& Device() { return game.sandbox->appleSignIn; }
  AppleSystem& Apple() { return *game.Coordinator().appleSystem; }
  // Counts the full logins recorded so far, so a link made by quick login leaves the number as it
  // was.
  size_t FullLogins() { return game.sandbox->journal.Read(Sdk::LocalAppleSignIn::kName, "login").size(); }
  static bool KnowsUser() { return Preferences::Get().HasKey(AppleSystem::_appleUserIdKey); }
  static std::string StoredToken() {
    return ProtectedStorage::Get().GetString(AppleSystem::_applePlatformToken);
  }

  // Nothing when the handler is not called.
  std::optional<PlatformResponse> Connect() {
    std::optional<PlatformResponse> response;
    Apple().ConnectProvider([&](const ConnectOutcome& outcome) { response = outcome.response; });
    game.Wait(1);
    return response;
  }

  // An empty result means that no answer came within two frames, which is not the same as false.
  std::optional<bool> AskSignedIn() {
    std::optional<bool> answer;
    Apple().IsSignedIn([&](bool signedIn) { answer = signedIn; });
    game.StepFrames(2);
    return answer;
  }

  GameHarness game;
};

TEST_F(AppleLink, DoesNothingOnAnUnsupportedPlatform) {
  // A stored user id must not count where signing in is unsupported: Connect gets no answer and no
  // request goes out.
  Preferences::Get().SetString(AppleSystem::_appleUserIdKey, "from another device");
  Launch(false);
  EXPECT_EQ(Connect(), std::nullopt);
  EXPECT_EQ(AskSignedIn(), false);
  EXPECT_EQ(game.Await(Apple().UnlinkProvider()), UnlinkPlatformResponse::None);
  EXPECT_TRUE(game.transport->Requests("apple").empty());
}

TEST_F(AppleLink, LinksByFullLoginThenUnlinksAndRelinksByQuickLogin) {
  Launch();
  LinkAccount(PlatformType::Apple, "Settings");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("Apple Account Linked!"));
  EXPECT_EQ(StoredToken(), Sdk::LocalAppleSignIn::CredentialFor("Mika").identityToken);
  EXPECT_EQ(AskSignedIn(), true);

  // Linked already: no dialog and no second link.
  EXPECT_EQ(Connect(), PlatformResponse::Linked);
  EXPECT_EQ(Apple().ProviderPlatformResponse().session, nullptr);
  EXPECT_EQ(game.transport->Requests("/link/apple").size(), 1u);

  // A refusal, and a connection that fails.
  for (const InProcessTransport::Fault& fault :
       {InProcessTransport::Fault{.answer = Nakama::HttpResponse{500, R"({"code":13})"}},
        InProcessTransport::Fault{.refuse = true}}) {
    // One call uses up the fault, so the unlink after the loop gets through.
    game.transport->Inject("/unlink/apple", fault);
    EXPECT_EQ(game.Await(Apple().UnlinkProvider()), UnlinkPlatformResponse::Error);
  }
  EXPECT_TRUE(game.log.Contains("trying to unlink apple ; message: TransportException"));

  game.Await(UnlinkAccount(PlatformType::Apple));
  EXPECT_EQ(game.Coordinator().nakamaSystem->Account()->User.AppleId, "");
  EXPECT_FALSE(KnowsUser());
  EXPECT_EQ(StoredToken(), "");

  // Only the first link took a full login, so the count of 1 below shows that this one was quick.
  EXPECT_EQ(Connect(), PlatformResponse::Linked);
  EXPECT_EQ(FullLogins(), 1u);
}

TEST_F(AppleLink, AStoredUserIsCheckedWithApple) {
  Launch();
  // Without a credential no login can succeed, so an Error from Connect shows that the player was
  // asked to log in.
  Device().credential.reset();
  // An empty state is treated as Revoked and NotFound are: the answer is false, the user is
  // forgotten and Connect asks for a login. An empty signedIn means that the handler is not
  // called, which is so for Transferred alone; there the user is kept and no login is asked for.
  // Even an Authorized user has to log in when connecting.
  const struct {
    std::optional<State> state;
    std::optional<bool> signedIn;
    bool asksToLogIn, keepsUser;
  } cases[] = {{State::Authorized, true, true, true},
               {State::Revoked, false, true, false},
               {State::NotFound, false, true, false},
               {std::nullopt, false, true, false},
               {State::Transferred, std::nullopt, false, true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    Device().state = expected.state;
    Preferences::Get().SetString(AppleSystem::_appleUserIdKey, "Mika");
    EXPECT_EQ(AskSignedIn(), expected.signedIn);
    EXPECT_EQ(KnowsUser(), expected.keepsUser);

    // Stored again because the question above may have removed it, and Connect too must start from
    // a known user.
    Preferences::Get().SetString(AppleSystem::_appleUserIdKey, "Mika");
    // The player cancels any login, which is an error.
    EXPECT_EQ(Connect(), expected.asksToLogIn ? std::optional(PlatformResponse::Error) : std::nullopt);
    EXPECT_EQ(KnowsUser(), expected.keepsUser);
  }
}

TEST_F(AppleLink, AConflictCarriesTheOtherAccountAndKeepsTheKeysUntilRevoked) {
  Launch();
  const auto rival = game.SignInOther("Rival");
  // The rival links the very token that the device will hand to the player, whose own attempt then
  // finds it taken.
  game.Await(game.Api().LinkAppleAsync(rival, Device().credential->identityToken));
  // An assertion, since the next line reads through the session, which is null after a plain link.
  ASSERT_EQ(Connect(), PlatformResponse::Conflict);
  EXPECT_EQ(Apple().ProviderPlatformResponse().session->UserId(), rival->UserId());
  EXPECT_TRUE(KnowsUser());
  EXPECT_NE(StoredToken(), "");

  // The conflict left the user id in place; the revocation, noticed in the next frame, is what
  // removes it.
  Device().Revoke();
  game.Step();
  EXPECT_TRUE(Apple().CredentialsRevoked());
  EXPECT_FALSE(KnowsUser());
}

TEST_F(AppleLink, ACredentialWithoutATokenIsAnError) {
  Launch();
  // The device still gives a credential, but one with an empty token, which has to be refused
  // before the server is asked.
  Device().credential->identityToken.clear();
  EXPECT_EQ(Connect(), PlatformResponse::Error);
  EXPECT_TRUE(game.transport->Requests("apple").empty());
}

}  // namespace

}  // namespace Vorne::Testing

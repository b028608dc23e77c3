/*
 * Sends plain HTTP-shaped requests to the local backend and checks the status and body that come
 * back, with no game client between. The fixture's own backend serves most tests; those about
 * restarts, seeds or stored data build further ones on the same virtual clock, so a token's age is
 * set by advancing that clock. Where a test reopens a backend, the old one is destroyed first and
 * the new one gets the same directory. Accounts sign in with the server key and then act with the
 * bearer token they were given.
 */
#include "local_backend/backend_fixture.h"
#include "local_backend/database.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

using BackendAccounts = BackendFixture;
// In seconds, as the clock counts.
constexpr double kDay = 24 * 60 * 60;

TEST_F(BackendAccounts, ATokenPassesOnlyAsWhatItIsAndUntilItExpires) {
  const Account ann = SignUp("Ann"), bob = SignUp("Bob");
  const auto read = [&](const std::string& authorization) {
    return Send(authorization, "GET", "/v2/account").status;
  };
  const auto refresh = [&](const std::string& token) {
    return Send(Key(), "POST", "/v2/account/session/refresh", ToJsonText({{"token", token}})).status;
  };
  // The bearer value is "Bearer " and the token; what follows the space is the token alone.
  const std::string annToken = ann.bearer.substr(ann.bearer.find(' ') + 1);
  // A token's signature follows its last dot. This joins all of Bob's token before that dot to
  // Ann's signature, which does not match his claims.
  const std::string bobsClaimsAnnsSignature =
      bob.bearer.substr(0, bob.bearer.rfind('.')) + ann.bearer.substr(ann.bearer.rfind('.'));
  // In order: no authorization, the server key, a token without its scheme, a refresh token used
  // as a session token, a signature from another token, and an empty signature.
  for (const std::string& wrong : {std::string(), Key(), annToken, "Bearer " + ann.refreshToken,
                                   bobsClaimsAnnsSignature, ann.bearer.substr(0, ann.bearer.rfind('.') + 1)})
    EXPECT_EQ(read(wrong), 401) << wrong;
  // The reverse mix-up: a session token does not pass as a refresh token either.
  EXPECT_EQ(refresh(annToken), 401);
  EXPECT_EQ(LocalBackend::Backend({.seed = 2}, clock)
                .Handle({.method = "GET", .target = "/v2/account", .authorization = ann.bearer})
                .status,
            401);

  // A session token lives for 7 days: one second before that it still passes, and at exactly 7
  // days it is refused.
  clock.Advance(7 * kDay - 1);
  EXPECT_EQ(read(ann.bearer), 200);
  clock.Advance(1);
  EXPECT_EQ(read(ann.bearer), 401);
  EXPECT_EQ(refresh(ann.refreshToken), 200);
  // 7 and 23 days make 30, the age at which the refresh token ends, again with the last second
  // excluded.
  clock.Advance(23 * kDay);
  EXPECT_EQ(refresh(ann.refreshToken), 401);
}

// As Nakama keeps its sessions in memory, a restart refuses every token from before it.
TEST_F(BackendAccounts, ARestartForgetsEverySessionAndTokensLastAsLongAsTheyAreSetTo) {
  // Declared before the backends, so the directory outlives both of them.
  const TempDirectory data;
  const LocalBackend::Backend::Def def{
      .directory = data.Path(), .tokenSeconds = 60, .refreshTokenSeconds = 120};
  // A call without a body becomes a GET, one with a body a POST.
  const auto send = [&](LocalBackend::Backend& to, const std::string& authorization,
                        const std::string& target, const Json& body = nullptr) {
    const auto reply = to.Handle({.method = body.is_null() ? "GET" : "POST",
                                  .target = target,
                                  .authorization = authorization,
                                  .body = body.is_null() ? "" : ToJsonText(body)});
    return std::pair(reply.status, ParseJson(reply.body));
  };
  // Basic authorization takes the form "user:password"; the server key is the user and the
  // password stays empty.
  const auto key = [](const LocalBackend::Backend& of) {
    return "Basic " + EncodeBase64(of.ServerKey() + ":");
  };
  const auto signIn = [&](LocalBackend::Backend& to) {
    return send(to, key(to), "/v2/account/authenticate/device", {{"id", "device-of-ann"}}).second;
  };
  const auto refresh = [&](LocalBackend::Backend& to, const Json& session) {
    return send(to, key(to), "/v2/account/session/refresh", {{"token", session["refresh_token"]}});
  };
  const auto read = [&](LocalBackend::Backend& to, const Json& session) {
    return send(to, "Bearer " + session["token"].get<std::string>(), "/v2/account").first;
  };

  // Held by pointer so that it can be destroyed before the second backend opens the same
  // directory.
  auto first = std::make_unique<LocalBackend::Backend>(def, clock);
  const Json before = signIn(*first);
  // With tokenSeconds at 60, the token passes at an age of 59 and is refused at 60. The refresh
  // token has 120 seconds and can still renew it.
  clock.Advance(59);
  EXPECT_EQ(read(*first, before), 200);
  clock.Advance(1);
  EXPECT_EQ(read(*first, before), 401);
  const Json renewed = refresh(*first, before).second;
  EXPECT_EQ(read(*first, renewed), 200);

  first.reset();
  LocalBackend::Backend second(def, clock);
  // No time has passed since the renewal, so the refusal comes from the restart and not from age.
  EXPECT_EQ(read(second, renewed), 401);
  const auto [status, refusal] = refresh(second, renewed);
  EXPECT_EQ(status, 401);
  EXPECT_EQ(refusal, (Json{{"code", 16}, {"message", "Refresh token invalid or expired."}}));
  const Json after = signIn(second);
  EXPECT_EQ(read(second, after), 200);
  // At exactly 120 seconds the refresh token has ended too.
  clock.Advance(120);
  EXPECT_EQ(refresh(second, after).first, 401);

  // A session token must last longer than nothing, and a refresh token longer than the session
  // token: 0 with 60 and 60 with 60 are both refused when the backend is built.
  for (const auto& [auth, refreshing] : {std::pair(0, 60), std::pair(60, 60)})
    EXPECT_THROW(LocalBackend::Backend({.tokenSeconds = auth, .refreshTokenSeconds = refreshing}, clock),
                 ArgumentException);
}

// A backend of the same seed signs alike, but has never heard of the player.
TEST_F(BackendAccounts, ATokenOfAnotherBackendOrOfAnUnknownUserIsRefusedAsUnauthenticated) {
  const Account ann = SignUp("Ann");
  // Ann's tokens carry a signature this backend would make itself, so what it refuses is the user
  // it does not know.
  LocalBackend::Backend twin({.seed = 1}, clock);
  const Nakama::HttpRequest requests[] = {
      {.method = "GET", .target = "/v2/account", .authorization = ann.bearer},
      {.method = "POST",
       .target = "/v2/account/session/refresh",
       .authorization = "Basic " + EncodeBase64(twin.ServerKey() + ":"),
       .body = ToJsonText({{"token", ann.refreshToken}})}};
  for (const auto& request : requests) {
    const auto reply = twin.Handle(request);
    const std::string& target = request.target;
    EXPECT_EQ(reply.status, 401) << target;
    // The body must name the same cause for a session token and for a refresh token.
    EXPECT_EQ(ParseJson(reply.body)["code"], 16) << target;
  }
}

// Nakama takes a record's user name from the session's token, which a refresh brings up to date.
TEST_F(BackendAccounts, ABoardShowsTheNameThatTheWritersTokenCarries) {
  // Not const, because the bearer value is replaced after the refresh below.
  Account ann = SignUp("Ann");
  // Writes a score and returns the user name the board then shows for it.
  const auto write = [&](int score) {
    EXPECT_EQ(Send(ann.bearer, "POST", "/v2/leaderboard/user",
                   ToJsonText({{"score", std::to_string(score)}, {"metadata", R"({"region":"EN"})"}}))
                  .status,
              200);
    return Column(Send(ann.bearer, "GET", "/v2/leaderboard/user").body["records"], "/username");
  };
  EXPECT_EQ(write(1), "Ann");
  EXPECT_EQ(Send(ann.bearer, "PUT", "/v2/account", R"({"username":"Annie"})").status, 200);
  // The account is already called Annie, but the old token still says Ann, and the board follows
  // the token.
  EXPECT_EQ(write(2), "Ann");
  const Json renewed =
      Send(Key(), "POST", "/v2/account/session/refresh", ToJsonText({{"token", ann.refreshToken}})).body;
  ann.bearer = "Bearer " + renewed["token"].get<std::string>();
  // The score of 1 is below the 2 already written, yet the write still brings the name up to date.
  EXPECT_EQ(write(1), "Annie");
  // The region in the record's metadata also puts it on the board of that region, with the same
  // new name.
  EXPECT_EQ(Column(Send(ann.bearer, "GET", "/v2/leaderboard/user-region-EN").body["records"], "/username"),
            "Annie");

  // One malformed id spoils the whole request: Ann is not returned for the valid one.
  const Reply malformed = Send(ann.bearer, "GET", "/v2/user?ids=" + ann.id + "&ids=not-an-id");
  EXPECT_EQ(malformed.status, 400);
  EXPECT_EQ(malformed.body["code"], 3);
  EXPECT_EQ(Column(Send(ann.bearer, "GET", "/v2/user?ids=" + ann.id).body["users"], "/username"), "Annie");
}

TEST_F(BackendAccounts, AnIdentityHasOneOwnerAndFacebookMakesFriends) {
  const Account ann = SignUp("Ann"), bob = SignUp("Bob"), cat = SignUp("Cat");
  const auto friendsOf = [&](const Account& player) {
    return Column(Send(player.bearer, "GET", "/v2/friend").body["friends"], "/user/username");
  };

  EXPECT_EQ(Social(ann.bearer, "link/facebook", "a real token").status, 401);
  EXPECT_EQ(Social(ann.bearer, "link/facebook?sync=true", SandboxToken("ann")).status, 200);
  // 409 because the identity already belongs to Ann. Unlinking it from Bob's account gives 403, as
  // it is not his to remove.
  EXPECT_EQ(Social(bob.bearer, "link/facebook", SandboxToken("ann")).status, 409);
  EXPECT_EQ(Social(bob.bearer, "unlink/facebook", SandboxToken("ann")).status, 403);
  // With create=false this can only find an existing account, and the id below shows that it is
  // Ann's.
  const std::string token =
      Social(Key(), "authenticate/facebook?create=false", SandboxToken("ann")).body["token"];
  EXPECT_EQ(Send("Bearer " + token, "GET", "/v2/account").body["user"]["id"], ann.id);

  Social(bob.bearer, "link/facebook", SandboxToken("bob"));
  // The same name with another provider is a separate identity: it does not clash with Ann's
  // Facebook link and makes no friends.
  Social(cat.bearer, "link/apple", SandboxToken("ann"));
  EXPECT_EQ(Send(cat.bearer, "GET", "/v2/account").body["user"]["apple_id"], "ann");
  EXPECT_EQ(friendsOf(ann), "Bob");
  EXPECT_EQ(friendsOf(cat), "");
  // Friendship made through Facebook lasts as long as the link does: Ann's list is empty again
  // afterwards.
  EXPECT_EQ(Social(bob.bearer, "unlink/facebook", SandboxToken("bob")).status, 200);
  EXPECT_EQ(friendsOf(ann), "");

  // An account must keep a way in.
  const std::string appleOnly =
      Social(Key(), "authenticate/apple?create=true", SandboxToken("dan")).body["token"];
  // Apple is the one identity this account has, so it cannot be unlinked. The sign-in that follows
  // shows that the refused request left it in place.
  EXPECT_EQ(Social("Bearer " + appleOnly, "unlink/apple", SandboxToken("dan")).status, 403);
  EXPECT_EQ(Social(Key(), "authenticate/apple?create=false", SandboxToken("dan")).status, 200);
}

// The name of a sandbox identity is as public as a Facebook id: only the secret of the profile that made it
// signs in as it or links it, even while it is linked to no account.
TEST_F(BackendAccounts, OnlyItsProfilesSecretProvesASandboxIdentity) {
  const Account ann = SignUp("Ann"), eve = SignUp("Eve");
  ASSERT_EQ(Social(ann.bearer, "link/facebook", SandboxToken("ann")).status, 200);
  // Another player can read the identity's name, so knowing the name must not be enough to use it.
  EXPECT_EQ(Send(eve.bearer, "GET", "/v2/user?ids=" + ann.id).body["users"][0]["facebook_id"], "ann");

  // Called once while the identity is linked to Ann and once after she has unlinked it; the
  // outcome must be the same.
  const auto forgeriesAreRefused = [&] {
    // These are a name without a secret, with an empty one and with a wrong one, the bare name,
    // and a secret without a name.
    for (const std::string forged :
         {"sandbox:ann", "sandbox::ann", "sandbox:guessed:ann", "ann", "sandbox:secret-of-ann:"}) {
      // create=true matters as well: a refused token must not lead to a new account under that
      // name.
      for (const char* create : {"false", "true"})
        EXPECT_EQ(Social(Key(), "authenticate/facebook?create=" + std::string(create), forged).status, 401)
            << forged;
      EXPECT_EQ(Social(eve.bearer, "link/facebook", forged).status, 401) << forged;
    }
    // None of the refused links may have left a trace on Eve's account.
    EXPECT_FALSE(Send(eve.bearer, "GET", "/v2/account").body["user"].contains("facebook_id"));
  };
  forgeriesAreRefused();
  // The right secret still signs in as Ann after all the refusals.
  const Reply signedIn = Social(Key(), "authenticate/facebook?create=false", SandboxToken("ann"));
  EXPECT_EQ(
      Send("Bearer " + signedIn.body["token"].get<std::string>(), "GET", "/v2/account").body["user"]["id"],
      ann.id);

  ASSERT_EQ(Social(ann.bearer, "unlink/facebook", SandboxToken("ann")).status, 200);
  forgeriesAreRefused();
  // Unlinking does not use the identity up: its own secret can link it again.
  EXPECT_EQ(Social(ann.bearer, "link/facebook", SandboxToken("ann")).status, 200);
}

// One linked before identities carried a secret: its own account's next link proves it for good, and until
// then it signs nobody in, nor does any other account take it up.
TEST_F(BackendAccounts, AnIdentityLinkedBeforeSecretsIsTakenUpByItsOwnAccount) {
  const TempDirectory data;
  // An optional, so that the backend can be closed, its database changed and a new one opened in
  // its place. The lambdas below refer to this variable and so reach whichever backend it holds at
  // the time.
  std::optional<LocalBackend::Backend> stored(std::in_place,
                                              LocalBackend::Backend::Def{.directory = data.Path()}, clock);
  const auto send = [&](const std::string& authorization, const std::string& path, const std::string& body) {
    const auto reply = stored->Handle(
        {.method = "POST", .target = "/v2/account/" + path, .authorization = authorization, .body = body});
    return std::pair(reply.status, ParseJson(reply.body));
  };
  const auto key = [&] { return "Basic " + EncodeBase64(stored->ServerKey() + ":"); };
  const auto signIn = [&](const std::string& device) {
    return "Bearer " + send(key(), "authenticate/device", ToJsonText({{"id", device}}))
                           .second["token"]
                           .get<std::string>();
  };
  const auto social = [&](const std::string& authorization, const std::string& path,
                          const std::string& token) {
    return send(authorization, path, ToJsonText({{"token", token}})).first;
  };
  ASSERT_EQ(social(signIn("device-of-ann"), "link/facebook", SandboxToken("ann")), 200);
  // Closes the backend before the database is opened directly.
  stored.reset();
  // Removes the record of the secret but keeps the account's link, which is the state of an
  // identity linked before secrets.
  LocalBackend::Database(data.Path() + "/backend.sqlite", "SELECT 1;").Run("DELETE FROM sandbox_identities");
  stored.emplace(LocalBackend::Backend::Def{.directory = data.Path()}, clock);

  // Both sign in after the reopening, since a restart ends earlier sessions.
  const std::string ann = signIn("device-of-ann"), eve = signIn("device-of-eve");
  // Even the right token does not sign in yet: there is no stored secret to compare it with.
  EXPECT_EQ(social(key(), "authenticate/facebook?create=false", SandboxToken("ann")), 401);
  // This token names "ann" but carries Eve's secret. It must not claim the identity while no
  // secret is stored.
  EXPECT_EQ(social(eve, "link/facebook", SandboxToken("ann", "eve")), 401);
  // Ann's account already holds the link, so linking again stores her secret. From then on the
  // same token signs in, and Eve's is still refused.
  EXPECT_EQ(social(ann, "link/facebook", SandboxToken("ann")), 200);
  EXPECT_EQ(social(key(), "authenticate/facebook?create=false", SandboxToken("ann")), 200);
  EXPECT_EQ(social(eve, "link/facebook", SandboxToken("ann", "eve")), 401);
}

TEST_F(BackendAccounts, BadRequestsAreRefusedAndChangeNothing) {
  const Account ann = SignUp("Ann");
  const std::string grant = "/v2/rpc/Vorne.Roz.EconomyNakamaSystem.GrantAsync";
  // A procedure's payload is a JSON string that itself holds JSON, so the text is encoded once
  // more.
  const auto wrapped = [](const std::string& json) { return ToJsonText(json); };
  // A case expects 400 unless it says otherwise. Several mix a valid part with a bad one, such as
  // 5 coins beside an unknown "gems" or a good storage object before a broken one, where the valid
  // part must not be carried out either.
  const struct {
    std::string method, target, body;
    int status = 400;
  } cases[] = {
      {"POST", grant, "{"},
      {"POST", grant, wrapped("[]")},
      {"POST", grant, wrapped(std::string(100'000, '['))},
      {"POST", grant,
       wrapped(R"({"currencies":{"coins":5},"padding":")" + std::string(256 * 1024, 'x') + "\"}")},
      {"POST", grant, wrapped(R"({"currencies":{"coins":1.5}})")},
      {"POST", grant, wrapped(R"({"currencies":{"coins":9223372036854775807}})")},
      {"POST", grant, wrapped(R"({"currencies":{"coins":5,"gems":1}})")},
      {"POST", grant, wrapped(R"({"currencies":{"coins":5,"tickets":-4}})")},
      {"POST", grant, wrapped(R"({"currencies":[]})")},
      {"GET", grant, "", 404},
      {"PUT", "/v2/account", R"({"username":7})"},
      {"PUT", "/v2/account", R"({"username":"two\nlines"})"},
      {"PUT", "/v2/account", ToJsonText({{"username", std::string(129, 'a')}})},
      {"PUT", "/v2/storage", R"({"objects":[{"collection":"c","key":"k","value":"{}"},7]})"},
      {"PUT", "/v2/storage",
       R"({"objects":[{"collection":"c","key":"k","value":"{}"},{"collection":"c","key":"k","value":"{}","version":"old"}]})"},
      {"POST", "/v2/leaderboard/user", R"({"score":"-1"})"},
      {"POST", "/v2/leaderboard/team", R"({"score":"9"})", 403},
      {"POST", "/v2/account/link/device", ToJsonText({{"token", SandboxToken("x")}}), 404},
      {"GET", "/v2/leaderboard/user?limit=101"},
      {"GET", "/v2/leaderboard/user?cursor=-1"},
      {"GET", "/v2/leaderboard/user?cursor=%f"},
      {"GET", "/v2/leaderboard/user-region-ENG", "", 404},
      {"GET", "/v2/channel/3.%27%20OR%201=1--.."},
      {"GET", "", "", 404},
  };
  // Reads back what the bad requests aim at: the account, the leaderboard and the storage object
  // "k" in "c". A request that was carried out in part would change one of them.
  const auto everything = [&] {
    return Json{Send(ann.bearer, "GET", "/v2/account").body,
                Send(ann.bearer, "GET", "/v2/leaderboard/user").body,
                Send(ann.bearer, "POST", "/v2/storage",
                     ToJsonText({{"object_ids", {{{"collection", "c"}, {"key", "k"}, {"user_id", ann.id}}}}}))
                    .body};
  };
  const Json before = everything();
  for (const auto& bad : cases) {
    const Reply reply = Send(ann.bearer, bad.method, bad.target, bad.body);
    // Some bodies are over 256 KB long, so a failure prints just the first 100 characters.
    EXPECT_EQ(reply.status, bad.status) << bad.target << " " << bad.body.substr(0, 100);
    EXPECT_TRUE(reply.body.contains("code") && reply.body.contains("message"));
  }
  // Compared once after all the cases, so a difference does not tell which of them caused it.
  EXPECT_EQ(everything(), before);
}

TEST_F(BackendAccounts, ASeedRepeatsEveryIdNameAndKey) {
  // Builds a new backend on each call and returns the whole reply to a first sign-in as text.
  const auto signUp = [&](LocalBackend::Backend::Def def) {
    LocalBackend::Backend other(def, clock);
    return other
        .Handle({.method = "POST",
                 .target = "/v2/account/authenticate/device",
                 .authorization = "Basic " + EncodeBase64(other.ServerKey() + ":"),
                 .body = R"({"id":"some-device"})"})
        .body;
  };
  // The clock stands still between the calls, so with one seed the replies match to the last
  // character, tokens included. Without a seed two backends differ.
  EXPECT_EQ(signUp({.seed = 5}), signUp({.seed = 5}));
  EXPECT_NE(signUp({}), signUp({}));
}

}  // namespace

}  // namespace Vorne::Testing

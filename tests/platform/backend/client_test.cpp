/*
 * Runs the Nakama client against a backend inside the process, on a clock that the tests move, and
 * judges it by the requests the transport has logged and by the text that FailureOf gives, empty
 * on success. Faults and ready-made answers are queued by path and used up as requests meet them,
 * after which calls reach the backend again. The tests on BackendClient start with a signed-in
 * session, which the client renews in place; those about one-minute tokens build a backend of
 * their own. The last test leaves the client and checks how the backend's address file is read.
 */
#include "kit/kit_fixture.h"
#include "platform/backend/backend_address.h"
#include "platform/core/files.h"
#include "platform/core/time_text.h"
#include "platform/core/waits.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

using namespace Nakama;
using testing::HasSubstr, testing::Not, testing::StartsWith;

constexpr double kDay = 24 * 60 * 60;
constexpr char kUnauthenticated[] = R"({"code":16,"message":"Auth token invalid"})";

class BackendClient : public KitFixture {
 protected:
  // Counts since the transport's log was last cleared, so a test that clears it starts again from
  // zero.
  size_t Refreshes() const { return transport.Requests("/session/refresh").size(); }
  // The three calls are under way together, so they meet the same expiring or refused token and
  // can share one refresh.
  Task<> ReadAccountThrice() {
    return WhenAll<ApiAccount>(
        {api.GetAccountAsync(session), api.GetAccountAsync(session), api.GetAccountAsync(session)});
  }

  Nakama::Client api{"https", "backend.test", 443, transport.ServerKey()};
  // Members are initialised in the order they are declared: this sign-in goes out through `api`,
  // which must stay above it.
  SessionRef session = Await(api.AuthenticateDeviceAsync("device-of-ann", "Ann"));
};

TEST_F(BackendClient, RefreshesAnExpiringSessionOnceForAllWaitingCalls) {
  Await(ReadAccountThrice());
  EXPECT_EQ(Refreshes(), 0u);
  // A token holds for seven days here. With a minute left it still works, but the client already
  // renews it before it sends the calls.
  clock.Advance(7 * kDay - 60);
  Await(ReadAccountThrice());
  EXPECT_EQ(Refreshes(), 1u);
  // The old token had 60 seconds left, so one that holds for another day must be new. `session` is
  // still the same object: a refresh changes its tokens in place and keeps what the sign-in said,
  // such as Created.
  EXPECT_FALSE(session->HasExpired(clock.UnixSeconds() + kDay));
  EXPECT_TRUE(session->Created());
}

TEST_F(BackendClient, AFailedEarlyRefreshDoesNotStopACallWhoseTokenStillHolds) {
  // Two refusals for three calls. The first meets the early refresh, with 60 seconds left on the
  // token, and the call goes out on the old token. The second comes 120 seconds later, when the
  // token is 60 seconds past its end, and fails the call. The third call finds no refusal left,
  // refreshes and succeeds.
  transport.Inject("/session/refresh", {.refuse = true}, 2);
  clock.Advance(7 * kDay - 60);
  EXPECT_EQ(FailureOf(api.GetAccountAsync(session)), "");
  clock.Advance(120);
  EXPECT_THAT(FailureOf(api.GetAccountAsync(session)), StartsWith("TransportException"));
  EXPECT_EQ(FailureOf(api.GetAccountAsync(session)), "");
}

TEST_F(BackendClient, CallsAnswered401ShareOneRefreshAndAreSentOnceMore) {
  clock.Advance(10);
  // One refusal for each of the three calls; when they are sent again the answers are used up and
  // the backend replies.
  Answer("/v2/account", kUnauthenticated, 401, 3);
  Await(ReadAccountThrice());
  EXPECT_EQ(Refreshes(), 1u);

  // More refusals than the client may use: the call is sent, refused, sent once more after a
  // refresh and refused again, and then it fails. A client that went on trying would show more
  // than two requests.
  Answer("/v2/friend", kUnauthenticated, 401, 5);
  EXPECT_EQ(FailureOf(api.ListFriendsAsync(session, 1)), "ApiResponseException: Auth token invalid");
  EXPECT_EQ(transport.Requests("/v2/friend").size(), 2u);
}

// A server restart forgets both tokens. One sign-in then serves every call that waits, and each is sent once
// more; a sign-in that fails, or that gives another player, fails the call and nothing loops.
TEST_F(BackendClient, WhenTheRefreshTokenIsRefusedThePlayerSignsInOnceAgainForAllWaitingCalls) {
  constexpr char kForgotten[] = R"({"code":16,"message":"Refresh token invalid or expired."})";
  // A second session of the same player, standing for tokens kept on the device. It is an object
  // apart from `session`, so what happens to it inside the callback leaves `session` alone.
  const SessionRef stored = Await(api.AuthenticateDeviceAsync("device-of-ann"));
  int signIns = 0;
  std::string failure;
  // The callback uses the client for calls of its own while the outer calls wait. Its refused
  // refresh must come back to it as a failure and not start another sign-in, which `signIns`
  // staying at 1 shows.
  api.SignInAgain = [&](Client& client) -> Task<SessionRef> {
    ++signIns;
    // As the game's provider does: the stored tokens are tried first, and are refused too.
    Answer("/v2/account", kUnauthenticated, 401);
    Answer("/session/refresh", kForgotten, 401);
    failure = FailureOf(client.GetAccountAsync(stored));
    if (!failure.empty()) co_return co_await client.AuthenticateDeviceAsync("device-of-ann");
    co_return stored;
  };
  // Copied now, because the sign-in replaces the tokens inside `session` itself: the player must
  // stay the same and the token must not.
  const std::string userId = session->UserId(), before = session->AuthToken();

  clock.Advance(1);
  // Drops the sign-ins made so far, so that the counts below hold only what the refused calls set
  // off.
  transport.ClearRequests();
  Answer("/v2/account", kUnauthenticated, 401, 3);
  Answer("/session/refresh", kForgotten, 401);
  Await(ReadAccountThrice());
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(failure, "ApiResponseException: Refresh token invalid or expired.");
  EXPECT_EQ(session->UserId(), userId);
  EXPECT_NE(session->AuthToken(), before);
  EXPECT_EQ(transport.Requests("/session/refresh").size(), 2u);
  EXPECT_EQ(transport.Requests("/authenticate").size(), 1u);
  // Ten in all: three account calls refused, one refresh refused, the callback's own account call
  // and refresh both refused, one sign-in, and the three account calls sent again.
  EXPECT_EQ(transport.Requests().size(), 3u + 1u + 2u + 1u + 3u);

  // The second signs in as somebody else.
  const struct {
    // Laid on the sign-in request. An empty one lets the request through, so the second case does
    // sign in, but as another player; the caller then gets the refusal of the refresh, not an
    // error about the sign-in.
    InProcessTransport::Fault signIn;
    const char* failure;
  } cases[] = {
      {{.refuse = true}, "TransportException"},
      {{}, "ApiResponseException: Refresh token invalid or expired."},
  };
  api.SignInAgain = [&](Client& client) {
    ++signIns;
    return client.AuthenticateCustomAsync("someone-else");
  };
  for (const auto& [signIn, expected] : cases) {
    signIns = 0;
    transport.ClearRequests();
    Answer("/v2/friend", kUnauthenticated, 401);
    Answer("/session/refresh", kForgotten, 401);
    transport.Inject("/authenticate", signIn);
    EXPECT_THAT(FailureOf(api.ListFriendsAsync(session, 1)), StartsWith(expected));
    EXPECT_EQ(signIns, 1);
    // The friends call, the refresh and the sign-in. A fourth would mean that the friends call was
    // sent again without a session of the same player.
    EXPECT_EQ(transport.Requests().size(), 3u) << expected;
  }
}

// Against a backend whose tokens last a minute, as Nakama's do unless it is told otherwise.
class ShortSessions : public TaskFixture {
 protected:
  // Declared above the transport, whose backend keeps its data here: the folder must exist before
  // the backend and be removed after it.
  const TempDirectory data;
  InProcessTransport transport{
      LocalBackend::Backend::Def{.directory = data.Path(), .tokenSeconds = 60, .refreshTokenSeconds = 3600}};
  Client api{"https", "backend.test", 443, transport.ServerKey()};
};

TEST_F(ShortSessions, AreRefreshedAboutOnceAMinuteAndOutliveARestartOfTheBackend) {
  api.SignInAgain = [](Client& client) { return client.AuthenticateDeviceAsync("device-of-ann"); };
  const SessionRef session = Await(api.AuthenticateDeviceAsync("device-of-ann"));
  const auto playMinutes = [&](int minutes) {
    // One call every five seconds of the test's clock, about 120 in ten minutes, and each must
    // succeed.
    for (const double end = clock.Seconds() + minutes * 60; clock.Seconds() < end; Wait(5))
      EXPECT_EQ(FailureOf(api.GetAccountAsync(session)), "");
  };
  playMinutes(10);
  const size_t refreshes = transport.Requests("/session/refresh").size();
  // Ten minutes of one-minute tokens need about ten refreshes. The range leaves room for
  // refreshing somewhat early, yet catches a client that refreshes on each call, which would come
  // to about 120.
  EXPECT_GE(refreshes, 8u);
  EXPECT_LE(refreshes, 12u);

  transport.RestartBackend();
  playMinutes(1);
  // The first was the sign-in at the top of the test, the second the one after the restart; the
  // rest of that minute's calls live on its tokens.
  EXPECT_EQ(transport.Requests("/authenticate").size(), 2u);
}

// A player may set the device's clock anywhere. A token's expiry is on the server's clock, which the reply
// that gave the token tells; from then on the device's own clock times it.
TEST_F(TaskFixture, ShortSessionsAreRefreshedAboutOnceAMinuteHoweverFarTheServersClockIsFromTheDevices) {
  // Read against the device's clock, a 60-second token from a server a day behind would have ended
  // 86,340 seconds ago and be refreshed on each call. From a server a day ahead it would seem good
  // for 86,460 seconds and not be refreshed in time.
  for (const double serverAheadSeconds : {-kDay, 0.0, kDay}) {
    SCOPED_TRACE(serverAheadSeconds);
    InProcessTransport transport(LocalBackend::Backend::Def{
        .tokenSeconds = 60, .refreshTokenSeconds = 3600, .clockAheadSeconds = serverAheadSeconds});
    // A new client for each offset, so that nothing learnt about one server's clock carries over
    // to the next.
    Client api{"https", "backend.test", 443, transport.ServerKey()};
    const SessionRef session = Await(api.AuthenticateDeviceAsync("device-of-ann"));
    int calls = 0;
    for (const double end = clock.Seconds() + 10 * 60; clock.Seconds() < end; Wait(5), ++calls)
      EXPECT_EQ(FailureOf(api.GetAccountAsync(session)), "");

    const size_t refreshes = transport.Requests("/session/refresh").size();
    EXPECT_GE(refreshes, 8u);
    EXPECT_LE(refreshes, 12u);
    // The sign-in, the calls and the refreshes: none was refused for an expired token and sent again.
    EXPECT_EQ(transport.Requests().size(), 1 + size_t(calls) + refreshes);
  }
}

TEST_F(BackendClient, ABadReplyFailsItsCallClearlyAndNothingIsSentAgain) {
  // The kind of failure depends on whether the reply is in the backend's own form. A page, cut-off
  // JSON, a bare array or a code given as a string counts as foreign, even with status 200. An
  // error with a numeric code is the backend's, and its status stands in for a message it lacks. A
  // payload of the wrong type is reported by the member's name.
  const struct {
    InProcessTransport::Fault fault;
    const char* failure;
  } cases[] = {
      {{.loseReply = true}, "TransportException"},
      {{.delaySeconds = 11}, "TransportException"},
      {{.answer = HttpResponse{502, "<html>"}},
       "ForeignPageException: HTTP status 502 from something in front of the backend."},
      {{.answer = HttpResponse{403, R"({"error":"forbidden"})"}}, "ForeignPageException: HTTP status 403"},
      {{.answer = HttpResponse{400, R"({"code":"3"})"}}, "ForeignPageException: HTTP status 400"},
      {{.answer = HttpResponse{404, ""}}, "ForeignPageException: HTTP status 404"},
      {{.answer = HttpResponse{200, "<html>"}}, "ForeignPageException: HTTP status 200"},
      {{.answer = HttpResponse{200, R"({"payload":"{)"}}, "ForeignPageException: HTTP status 200"},
      {{.answer = HttpResponse{200, "[]"}}, "ForeignPageException: HTTP status 200"},
      {{.answer = HttpResponse{500, R"({"code":13})"}}, "ApiResponseException: HTTP status 500"},
      {{.answer = HttpResponse{200, R"({"payload":[1]})"}}, "a text in the JSON member \"payload\""},
  };
  for (const auto& [fault, failure] : cases) {
    transport.ClearRequests();
    transport.Inject("/v2/rpc", fault);
    EXPECT_THAT(FailureOf(api.RpcAsync(session, Roz::NakamaSystem::RpcIdRateApp, R"({"score":1})")),
                HasSubstr(failure));
    // Holds for the lost and the late reply too: the backend may have carried out the request by
    // then, and sending it again could do so twice.
    EXPECT_EQ(transport.Requests().size(), 1u) << failure;
  }
}

// Something in front of the backend may answer in its place, with its own clock or none; only the backend's
// own replies, a success or a refusal in its words, tell its clock, and only by a Date that can be read.
TEST_F(BackendClient, LearnsTheServersClockFromTheBackendsOwnDatedRepliesAlone) {
  transport.backend->SetClockAhead(-40 * kDay);
  // The backend's clock was moved after the fixture had signed in, so it takes one more reply for
  // the client to learn of the 40 days.
  Await(api.GetAccountAsync(session));
  const double serverNow = clock.UnixSeconds() - 40 * kDay;
  const std::string yearAhead = FormatHttpDate(int64_t(clock.UnixSeconds() + 365 * kDay));
  const struct {
    HttpResponse answer;
    // What the client must take for the server's time after the answer. The cases share one
    // client, so their order counts: the first five must leave the estimate as it was, the sixth
    // moves it a day on, and the last takes it to 1994 by a date in the old asctime form.
    double learnt;
  } cases[] = {
      {{503, "<html>Service Unavailable</html>"}, serverNow},
      {{403, "<html>Forbidden</html>", yearAhead}, serverNow},
      {{200, "<html>Welcome</html>", yearAhead}, serverNow},
      {{500, R"({"code":13,"message":"Internal"})"}, serverNow},
      {{400, R"({"code":3,"message":"No."})", "Saturday, 32-Jan-27 08:00:00 GMT"}, serverNow},
      {{400, R"({"code":3,"message":"No."})", FormatHttpDate(int64_t(serverNow + kDay))}, serverNow + kDay},
      {{200, R"({"payload":"{}"})", "Sun Nov  6 08:49:37 1994"}, 784111777},
  };
  EXPECT_NEAR(*api.ServerUnixSeconds(), serverNow, 1);
  for (const auto& [answer, learnt] : cases) {
    SCOPED_TRACE(answer.body + " " + answer.date);
    transport.Inject("/v2/rpc", {.answer = answer});
    // Whether the call succeeds does not matter here, only what its reply taught the client.
    FailureOf(api.RpcAsync(session, Roz::NakamaSystem::RpcIdRateApp, R"({"score":1})"));
    EXPECT_NEAR(*api.ServerUnixSeconds(), learnt, 1);
  }
}

TEST_F(BackendClient, ATokenNeverShowsInAnError) {
  // The server itself quotes the token in its message; the client must cut it out before the text
  // reaches an exception, and so perhaps a log.
  Answer("/v2/account", R"({"code":3,"message":"Bad token )" + session->AuthToken() + R"( here"})", 400);
  EXPECT_EQ(FailureOf(api.GetAccountAsync(session)), "ApiResponseException: Bad token ... here");
  // A sign-in reply that cannot be read as a session. The error must say so without quoting the
  // text it failed on.
  Answer("/authenticate", R"({"token":"secret.secret.secret"})");
  EXPECT_THAT(FailureOf(api.AuthenticateDeviceAsync("device-of-ann")),
              testing::AllOf(StartsWith("FormatException"), Not(HasSubstr("secret"))));
}

TEST_F(BackendClient, ValuesCannotChangeTheRequest) {
  // The group does not exist, so the failure is ignored and only the target is checked. Unescaped,
  // the slashes and the question mark would alter the path, and the ampersand would add a third
  // user_ids.
  FailureOf(api.KickGroupUsersAsync(session, "x/../y?z", {"a&user_ids=b", "c d"}));
  EXPECT_EQ(transport.Requests().back().target,
            "/v2/group/x%2F..%2Fy%3Fz/kick?user_ids=a%26user_ids%3Db&user_ids=c%20d");
}

TEST_F(BackendClient, OnlyAReadableTokenIsRestored) {
  EXPECT_EQ(Session::Restore(session->AuthToken(), "")->UserId(), session->UserId());
  // Refused are an empty token, one with too few parts, one whose middle part cannot be decoded,
  // one without the claims a session needs, and a good one with a line break behind it, which
  // would add a header of its own to each request.
  for (const std::string& token : {std::string(), std::string("a.b"), std::string("a.!.c"),
                                   std::string("a.e30.c"), session->AuthToken() + "\r\nHeader: 1"})
    EXPECT_EQ(Session::Restore(token, ""), nullptr) << token;
}

TEST_F(BackendClient, LinksAndUnlinksIdentities) {
  const SessionRef other = Await(api.AuthenticateDeviceAsync("device-of-bob", "Bob"));
  // The flag `true` on both Facebook links brings friends over, which is why Ann has Bob in her
  // list although neither sent a request.
  Await(api.LinkFacebookAsync(session, "sandbox:secret-of-ann:ann", true));
  Await(api.LinkFacebookAsync(other, "sandbox:secret-of-bob:bob", true));
  Await(api.LinkAppleAsync(session, "sandbox:secret-of-ann:ann"));
  EXPECT_EQ(Await(api.ListFriendsAsync(session, 100)).Friends.at(0).User.Username, "Bob");
  // The `false` forbids making a new account, so this succeeds only if the identity leads to the
  // player it was linked to.
  EXPECT_EQ(Await(api.AuthenticateFacebookAsync("sandbox:secret-of-bob:bob", "", false, true))->UserId(),
            other->UserId());
  EXPECT_EQ(Await(api.AuthenticateAppleAsync("sandbox:secret-of-ann:ann", "", false))->UserId(),
            session->UserId());

  Await(api.UnlinkFacebookAsync(session, "sandbox:secret-of-ann:ann"));
  const ApiUser user = Await(api.GetAccountAsync(session)).User;
  EXPECT_EQ(user.FacebookId, "");
  EXPECT_NE(user.AppleId, "");
  // She can lose this identity as well, because the device id she first signed in with remains.
  Await(api.UnlinkAppleAsync(session, "sandbox:secret-of-ann:ann"));
  EXPECT_EQ(Await(api.GetAccountAsync(session)).User.AppleId, "");
}

TEST(BackendFile, IsReadOrRefusedInOneLine) {
  const TempDirectory folder;
  const std::string path = folder.Path() + "/backend.json";
  const auto load = [&](const char* text) {
    WriteFileAtomically(path, text);
    return BackendAddress::Load(path);
  };
  // Nothing has been written yet, so this is the case of a missing file.
  EXPECT_THROW(BackendAddress::Load(path), Exception);
  // An empty file will do: loading only needs the certificate to exist, and resolves its relative
  // name against the folder of backend.json, not the working directory.
  WriteFileAtomically(folder.Path() + "/ca.pem", "");
  EXPECT_EQ(load(R"({"host":"::1","port":7350,"key":"k","certificate":"ca.pem"})").certificate,
            folder.Path() + "/ca.pem");

  // Each text with the words its error must contain, mostly the member at fault. 65536 is one past
  // the highest port, and a port written as a string is refused, not converted.
  const std::pair<const char*, const char*> refused[] = {
      {"{", "not valid JSON"},
      {R"({"host":"a/b@c","port":1,"key":"k"})", "\"host\""},
      {R"({"host":"a","port":"1","key":"k"})", "\"port\""},
      {R"({"host":"a","port":65536,"key":"k"})", "\"port\""},
      {R"({"host":"a","port":1})", "\"key\""},
      {R"({"host":"a","port":1,"key":"k","certificate":"none.pem"})", "\"certificate\""}};
  for (const auto& entry : refused)
    EXPECT_THAT([&] { load(entry.first); }, testing::ThrowsMessage<Exception>(HasSubstr(entry.second)));
}

}  // namespace

}  // namespace Vorne::Testing

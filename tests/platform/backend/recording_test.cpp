// Holds the client to exchanges recorded from a real Nakama server: it must send those requests, and read
// those replies.

#include "platform/backend/recording.h"

#include "kit/kit_fixture.h"
#include "platform/core/base64.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"

namespace Vorne::Testing {

namespace {

using namespace Nakama;

// Made as the server makes them: the URL alphabet, no padding.
std::string TokenOf(const std::string& player) {
  // The name is chosen for its bytes: `>` is 0x3E and `?` is 0x3F, whose low six bits are 62 and
  // 63, the places of `+` and `/` in the Base64 alphabet. The claims therefore contain both
  // characters that the URL alphabet replaces. The expiry is fixed and far off, since a refresh on
  // the client's own account would send a request that the recording does not expect.
  std::string claims =
      EncodeBase64(ToJsonText({{"uid", "id-of-" + player}, {"usn", "Chef>>>???"}, {"exp", 1'900'000'000}}));
  std::erase(claims, '=');
  std::replace(claims.begin(), claims.end(), '+', '-');
  std::replace(claims.begin(), claims.end(), '/', '_');
  // The client reads the claims alone, so the other two parts only have to be there.
  return "header." + claims + ".signature";
}

// Works on the raw text before it is parsed, so one pass reaches paths, bodies and replies alike.
// A value must therefore need no escaping in JSON, and must not contain its own placeholder, or
// ReplaceAll would not end.
std::string Fill(std::string text) {
  // The page cursor is escaped because its placeholder stands in request paths; the reply that
  // hands the cursor out gives it unescaped, and the client has to do the escaping in between.
  const std::pair<std::string, std::string> kValues[] = {
      {"<a.id>", "id-of-a"},          {"<b.id>", "id-of-b"},
      {"<c.id>", "id-of-c"},          {"<open.id>", "open-id"},
      {"<closed.id>", "closed-id"},   {"<a.refresh>", "refresh"},
      {"<page>", EscapeUrl("p/1+=")}, {"<time>", "2021-03-04T05:06:07Z"}};
  for (const auto& [placeholder, value] : kValues) text = ReplaceAll(text, placeholder, value);
  return text;
}

// Checks each request against the next exchange, and gives that exchange's reply.
class Recording final : public Transport {
 public:
  bool IsOver() const { return next_ == exchanges_.size(); }
  // The exchange that the latest request used. Before the first request the index wraps round and
  // `at` throws.
  const Json& Last() const { return exchanges_.at(next_ - 1); }
  // Steps over an exchange that the client does not produce. The name is checked so that a
  // recording in another order is noticed here, not at some later call.
  void Skip(const std::string& what) { EXPECT_EQ(exchanges_.at(next_++)["what"], what); }

  Task<HttpResponse> Send(HttpRequest request) override {
    // Moves on before anything is checked, so Last() already means this exchange when the caller
    // sees the reply. One request too many runs past the end, and `at` throws.
    const Json& step = exchanges_.at(next_++);
    SCOPED_TRACE(step["what"].get<std::string>());
    EXPECT_EQ(request.method + " " + request.target,
              step["method"].get<std::string>() + " " + step["path"].get<std::string>());
    // Compared as text, so the order of the members and the way numbers are written count as well.
    // An exchange without a body demands an empty one.
    EXPECT_EQ(request.body, step.contains("body") ? ToJsonText(Pack(step["body"])) : "");
    EXPECT_EQ(request.authorization, Authorization(step["as"]));
    co_return HttpResponse{step["status"], ToJsonText(Reply(step))};
  }

 private:
  // Two callers stand for a server key, sent as Basic; any other name is a player, whose token
  // goes as Bearer.
  static std::string Authorization(const std::string& caller) {
    if (caller == "key") return "Basic a2V5Og==";
    if (caller == "wrong-key") return "Basic d3Jvbmc6";
    return "Bearer " + TokenOf(caller);
  }

  static Json Reply(const Json& step) {
    // The replies of the studio's own procedures were not recorded.
    if (step["reply"].is_null()) return {{"payload", "{}"}};
    Json reply = Pack(step["reply"]);
    if (reply.contains("token")) {
      // The recording names the token it keeps by the player's letter: a `keep` of "b.token" gives
      // the token of "b". Without one the token is a's. Only the first character is used, so
      // players are named by one letter.
      const std::string kept = step.contains("keep") ? step["keep"].begin().key() : "a.token";
      reply["token"] = TokenOf(kept.substr(0, 1));
      reply["refresh_token"] = "refresh";
    }
    // The same cursor that Fill puts into later paths as p%2F1%2B%3D, so the next page is matched
    // only if the client escapes it.
    if (reply.contains("next_cursor")) reply["next_cursor"] = "p/1+=";
    return reply;
  }

  Json exchanges_ = ParseJson(Fill(ReadRecording()));
  size_t next_ = 0;
};

class RecordedServer : public TaskFixture {
 protected:
  // The call fails with the recorded status and code.
  template <class T>
  void Refused(const Task<T>& call) {
    // Last() is the refused exchange only if the call's final request was the latest one sent, so
    // calls are awaited one at a time. An exception of another type is not caught and fails the
    // test by itself.
    try {
      Await(call);
      ADD_FAILURE() << recording.Last()["what"] << " succeeded";
    } catch (const ApiResponseException& error) {
      EXPECT_EQ(error.StatusCode, recording.Last()["status"]);
      EXPECT_EQ(error.GrpcStatusCode, recording.Last()["reply"]["code"]);
    }
  }

  KitPlayer SignUp(const std::string& letter) {
    // The sign-in callback copies `letter`, so it does not depend on the caller's string. Device
    // id and name both follow from it: "a" gives device-of-a-0001 and ChefA.
    KitPlayer player(
        std::make_shared<Roz::NakamaSystem>(logger, "https", "host", 443, "key", [=](Nakama::Client& api) {
          return api.AuthenticateDeviceAsync("device-of-" + letter + "-0001", "Chef" + ToUpperAscii(letter));
        }));
    Await(player.nakama->InitializeAsync());
    return player;
  }

  Recording recording;
};

// One long script in the order of the recording. Each request uses up the next exchange, so a call
// that is added, dropped or moved puts each later one out of step; the first mismatch reported is
// the one to look at.
TEST_F(RecordedServer, TheClientSendsItsRequestsAndReadsItsReplies) {
  Nakama::Client api("https", "host", 443, "key");
  Refused(Nakama::Client("https", "host", 443, "wrong").AuthenticateDeviceAsync("device-of-nobody"));
  Refused(api.AuthenticateDeviceAsync("device-of-nobody", "", false));
  Refused(api.AuthenticateDeviceAsync("short"));
  // The token can be read, so Restore accepts it; it is the server that does not know the player.
  Refused(api.GetAccountAsync(Session::Restore(TokenOf("nobody"), "")));

  // Accounts.
  const KitPlayer a = SignUp("a"), b = SignUp("b"), c = SignUp("c");
  const SessionRef sessionA = a.nakama->Session(), sessionB = b.nakama->Session();
  EXPECT_TRUE(sessionA->Created());
  // This name comes from the token's claims, while the account below has the name the server
  // keeps, ChefA.
  EXPECT_EQ(sessionA->Username(), "Chef>>>???");
  EXPECT_EQ(a.nakama->Account()->User.Username, "ChefA");
  Await(a.economy->InitializeAsync());
  EXPECT_EQ(a.economy->Wallet(), (Roz::Amounts{{"coins", 100}, {"likes", 0}, {"stars", 0}, {"tickets", 3}}));
  // The device id that SignUp used for a, so the account exists and the reply must say that it was
  // not created.
  EXPECT_FALSE(Await(api.AuthenticateDeviceAsync("device-of-a-0001"))->Created());
  Refused(api.AuthenticateDeviceAsync("device-of-nobody", "ChefA"));
  Await(api.AuthenticateCustomAsync("3f0c1c1e-7a54-4b0e-9d0a-5b1f6f1a2c3d"));
  Await(api.UpdateAccountAsync(sessionA, "SushiAce"));
  Refused(api.UpdateAccountAsync(sessionA, "ChefB"));
  Await(a.nakama->SessionRefreshAsync());
  recording.Skip("refresh with an invalid token");  // It lacks "vars", which this client always sends.
  EXPECT_EQ(Await(api.GetUsersAsync(sessionB, {a.Id()})).Users.at(0).Username, "SushiAce");
  EXPECT_TRUE(Await(api.ListFriendsAsync(sessionA, 100)).Friends.empty());

  // Events and procedures.
  a.nakama->ScreenViewed("MainScreen", "");
  Await(a.nakama->RateAppAsync(1, ""));
  recording.Skip("remote procedure with a bare object body");
  Refused(api.RpcAsync(sessionA, "Vorne.Roz.Nothing", "{}"));

  // Storage.
  const std::vector<StorageObjectId> save = {{"saves", "dayProgress", a.Id()}};
  const std::string day = R"({"dayNumber":1,"isCompleted":false})";
  EXPECT_TRUE(Await(api.ReadStorageObjectsAsync(sessionA, save)).Objects.empty());
  Await(api.WriteStorageObjectsAsync(sessionA, {{"saves", "dayProgress", day}}));
  EXPECT_EQ(Await(api.ReadStorageObjectsAsync(sessionA, save)).Objects.at(0).Value, day);
  // Reading another player's private object is no error: the list just comes back empty.
  EXPECT_TRUE(Await(api.ReadStorageObjectsAsync(sessionB, save)).Objects.empty());
  // A stored value must be JSON, and the server refuses anything else.
  Refused(api.WriteStorageObjectsAsync(sessionA, {{"saves", "dayProgress", "plain text"}}));

  // Leaderboards.
  EXPECT_TRUE(Await(a.boards->RefreshAsync("user")).Records.empty());
  const auto writeScore = [&](const KitPlayer& player, int score, const char* metadata) {
    return Await(api.WriteLeaderboardRecordAsync(player.nakama->Session(), "user", score, 0, metadata));
  };
  EXPECT_EQ(writeScore(a, 2, R"({"region":"EN","likes":3})").Subscore, "0");
  writeScore(b, 7, R"({"region":"EN","likes":40})");
  // The board keeps a player's best score: writing 2 after 7 returns the record that still stands
  // at 7. So b leads with 7 and a is second with 2, as the ranks below expect.
  EXPECT_EQ(writeScore(b, 2, R"({"region":"EN","likes":1})").Score, "7");
  Await(a.boards->RefreshAsync("user"));
  EXPECT_EQ(a.boards->GetRecords("user").at(0).Username, "ChefB");
  EXPECT_EQ(a.boards->GetRecord("user").Rank, "2");
  EXPECT_TRUE(Await(c.boards->RefreshAsync("user")).OwnerRecords.empty());
  // Pages of one record: the first holds b, and its cursor must lead to a.
  const std::string cursor = Await(api.ListLeaderboardRecordsAsync(sessionA, "user", {}, 1)).NextCursor;
  EXPECT_EQ(Await(api.ListLeaderboardRecordsAsync(sessionA, "user", {}, 1, cursor)).Records.at(0).OwnerId,
            a.Id());
  Refused(a.boards->GetRecordsAsync("nothing", std::vector<std::string>{}));

  // An open team.
  const std::string open = "open-id", channel = "3.open-id..";
  Await(a.teams->RefreshAsync());
  Await(a.CreateTeam("Nigiri Club", true));
  const Roz::Team team =
      Roz::Team::FromGroup(Await(api.ListUserGroupsAsync(sessionA, 1)).UserGroups.at(0).Group);
  EXPECT_EQ(std::tie(team.Id, team.Icon, team.Open, team.MaxCount), std::tuple(open, "3", true, 50));
  Await(b.teams->JoinTeamAsync(open));
  EXPECT_EQ(Await(b.teams->GetTeamMembersAsync(team)).GroupUsers.at(1).State, GroupState::kMember);
  // Braces, markup and Japanese text must all come back unchanged.
  const std::string content = R"({"id-of-b":"Hello {0} <b>こんにちは</b>"})";
  Await(b.teams->WriteChatMessageAsync(open, content));
  // Newest first: the chat message is at 0, and at 1 is the notice that the server wrote when b
  // joined.
  const auto messages = Await(api.ListChannelMessagesAsync(sessionA, channel, 100, false)).Messages;
  EXPECT_EQ(messages.at(0).Content, content);
  EXPECT_EQ(messages.at(1).Code, 3);
  Refused(api.ListChannelMessagesAsync(c.nakama->Session(), channel, 100, false));
  // The only superadmin cannot leave. Hence the two promotions below: the first makes b an admin,
  // the second a superadmin, and then a may go and b may delete the team.
  Refused(a.teams->LeaveTeamAsync(open));
  Refused(b.teams->DeleteTeamAsync(open));
  Await(a.teams->PromoteUsersAsync(open, {b.Id()}));
  Await(a.teams->PromoteUsersAsync(open, {b.Id()}));
  Await(a.teams->LeaveTeamAsync(team));
  Await(b.teams->GetTeamMembersAsync(open));
  Await(b.teams->DeleteTeamAsync(open));
  Refused(c.teams->JoinTeamAsync(open));

  // A closed team.
  const std::string closed = "closed-id";
  Await(a.nakama->Writes().Add(
      Roz::EconomyNakamaSystem::GrantWrite({{"coins", 100}, {"likes", 0}, {"stars", 0}}, "", "economy")));
  Await(a.CreateTeam("Ramen Guild", false));
  // In a closed team this only files a request, so after the refresh b still has no team and is
  // listed as waiting for approval.
  Await(b.teams->JoinTeamAsync(closed));
  Await(b.teams->RefreshAsync());
  EXPECT_EQ(b.teams->Team(), Roz::TeamNakamaSystem::NoTeam());
  EXPECT_EQ(b.teams->MembershipStatus().at(0).State, GroupState::kJoinRequest);
  Await(a.teams->GetTeamMembersAsync(closed));
  Await(a.teams->ApproveJoinRequestAsync(closed, b.Id()));
  Await(c.teams->JoinTeamAsync(closed));
  Await(a.teams->RejectJoinRequestAsync(closed, c.Id()));
  Await(a.teams->GetTeamMembersAsync(closed));

  // Each recorded exchange must have been used; a request that the client no longer sends at the
  // end of the script would show only here.
  EXPECT_TRUE(recording.IsOver());
}

}  // namespace

}  // namespace Vorne::Testing

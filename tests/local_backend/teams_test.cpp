/*
 * Checks who may found, join, run and rank teams, with three players who start with 100 coins
 * each. Several calls that act on a team have their status ignored; the member states, messages or
 * boards read afterwards show whether they took effect.
 */
#include "local_backend/backend_fixture.h"

namespace Vorne::Testing {

namespace {

class BackendTeams : public BackendFixture {
 protected:
  // Ann does the asking, whatever the team. State 0 is the founder, 1 a promoted member and 2 a
  // plain one.
  std::string States(const std::string& team) {
    return Column(Send(ann.bearer, "GET", "/v2/group/" + team + "/user").body["group_users"], "/state");
  }
  int Chat(const Account& writer, const std::string& team) {
    return Rpc(writer, "TeamNakamaSystem.WriteChatMessage",
               {{"id", team}, {"content", ToJsonText({{writer.id, "hi"}})}})
        .status;
  }

  const Account ann = SignUp("Ann"), bob = SignUp("Bob"), cat = SignUp("Cat");
};

TEST_F(BackendTeams, FoundingTakesCoinsAFreeNameAndAFreePlayer) {
  using namespace std::string_literals;
  // The s suffix keeps the zero character in the name; read as a C string, it would end before it.
  for (const std::string& name : {""s, "Line\nbreak"s, "Tab\there"s, "Nul\0"s, "Del \x7f"s})
    EXPECT_EQ(CreateTeam(ann, name).status, 400) << name;
  const std::string team = CreateTeam(ann, "Ёлка 100%").body["id"];
  // Founding costs 100 coins, all that Ann had, so the refused names took nothing.
  EXPECT_EQ(Balance(ann, "coins"), 0);
  EXPECT_EQ(CreateTeam(bob, "Ёлка 100%").status, 409);
  Group(cat, team, "join");
  EXPECT_EQ(CreateTeam(cat, "Second").status, 400);
  // Leaves Bob 99 coins, one too few.
  Economy(bob, "Grant", {{"currencies", {{"coins", -1}}}});
  EXPECT_EQ(CreateTeam(bob, "Too poor").status, 400);
  EXPECT_EQ(Balance(cat, "coins"), 100);
  CreateTeam(SignUp("Dan"), "Plain 100");

  const auto search = [&](const std::string& input) {
    return Column(Rpc(bob, "TeamNakamaSystem.SearchTeams", {{"input", input}}).body["teams"], "/name");
  };
  // The percent sign is taken literally, as a wildcard would also find "Plain 100". Case is
  // ignored for Cyrillic letters too.
  for (const std::string& input : {std::string("ёЛК"), std::string("%"), team})
    EXPECT_EQ(search(input), "Ёлка 100%");
  EXPECT_EQ(search("100"), "Ёлка 100% Plain 100");

  Json page = Rpc(bob, "TeamNakamaSystem.ListTeams", {{"limit", 1}}).body;
  EXPECT_EQ(Column(page["teams"], "/icon"), "7");
  page = Rpc(bob, "TeamNakamaSystem.ListTeams", {{"limit", 1}, {"cursor", page["cursor"]}}).body;
  EXPECT_EQ(Column(page["teams"], "/name"), "Plain 100");
  // The last page carries no cursor, which is how a caller knows to stop.
  EXPECT_FALSE(page.contains("cursor"));
}

TEST_F(BackendTeams, APlayerIsInOneTeamAndATeamHoldsFifty) {
  const std::string closed = CreateTeam(ann, "Closed", false).body["id"],
                    open = CreateTeam(bob, "Open").body["id"];
  Group(cat, closed, "join");
  // Joining a closed team only files a request, so Cat can't write there yet.
  EXPECT_EQ(Chat(cat, closed), 403);
  EXPECT_EQ(Group(cat, open, "join"), 200);
  // Joining the open team dropped that request, and only the founder is left.
  EXPECT_EQ(States(closed), "0");
  EXPECT_EQ(Group(ann, closed, "add", cat), 400);
  EXPECT_EQ(Group(cat, closed, "join"), 400);

  // Bob and Cat are already in, so counting starts at 3 and the 51st player is refused.
  for (int member = 3; member <= 51; ++member)
    EXPECT_EQ(Group(SignUp("P" + std::to_string(member)), open, "join"), member <= 50 ? 200 : 400);
}

TEST_F(BackendTeams, NobodyActsAboveTheirRank) {
  const std::string team = CreateTeam(ann, "Ranks").body["id"];
  Group(bob, team, "join");
  Group(cat, team, "join");
  for (const char* action : {"add", "kick", "promote"}) EXPECT_EQ(Group(bob, team, action, cat), 404);

  Group(ann, team, "promote", bob);
  // Neither this nor the kick changes anything: the states below still show Ann at 0 and Bob at 1.
  Group(bob, team, "promote", bob);
  Group(bob, team, "kick", ann);
  EXPECT_EQ(Send(bob.bearer, "DELETE", "/v2/group/" + team).status, 400);
  EXPECT_EQ(States(team), "0 1 2");

  Group(bob, team, "kick", cat);
  EXPECT_EQ(Chat(cat, team), 403);
  EXPECT_EQ(Chat(bob, team), 200);
  Group(bob, team, "leave");
  // Oldest first: Bob and Cat joined (3 3), Bob was promoted (7), Cat was kicked (6), Bob wrote
  // (0) and left (5). Refused actions leave no message.
  EXPECT_EQ(Column(Send(ann.bearer, "GET", "/v2/channel/3." + team + "..").body["messages"], "/code"),
            "3 3 7 6 0 5");
}

TEST_F(BackendTeams, BoardsFollowTheRegionsAndTheMembers) {
  const auto score = [&](const Account& player, int day, const char* region) {
    Send(player.bearer, "POST", "/v2/leaderboard/user",
         ToJsonText({{"score", day}, {"metadata", ToJsonText({{"region", region}})}}));
  };
  const auto board = [&](const std::string& id, const char* member) {
    return Column(Send(ann.bearer, "GET", "/v2/leaderboard/" + id).body["records"], member);
  };
  score(ann, 5, "EN");
  score(bob, 9, "JA");
  score(cat, 10, "EN");
  EXPECT_EQ(board("user-region-EN", "/username"), "Cat Ann");
  // Bob is first here although Cat's 10 beats his 9, as ranks are counted within the region.
  EXPECT_EQ(board("user-region-JA", "/rank"), "1");

  const std::string anns = CreateTeam(ann, "Anns").body["id"];
  CreateTeam(bob, "Bobs");
  Group(cat, anns, "join");
  // A team scores the sum of its members, including what they posted before it existed: 5 + 10 =
  // 15.
  EXPECT_EQ(board("team", "/score"), "15 9");
  EXPECT_EQ(board("team-region-JA", "/username"), "Bobs");
  EXPECT_EQ(board("team-region-EN", "/metadata"), R"({"icon":"7"})");
  Group(cat, anns, "leave");
  // Cat's 10 left with her, so the team falls to 5, below 9.
  EXPECT_EQ(board("team", "/username"), "Bobs Anns");
  Send(ann.bearer, "DELETE", "/v2/group/" + anns);
  EXPECT_EQ(board("team", "/username"), "Bobs");
}

}  // namespace

}  // namespace Vorne::Testing

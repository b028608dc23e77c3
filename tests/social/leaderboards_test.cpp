/*
 * Checks the leaderboard page tab by tab against standings that other players put on the backend,
 * and the seat lists of the tournament overlay. Lists are picked with taps and read back row by
 * row, so order, ranks and marks are compared as the player sees them. Choosing a tab or filter
 * fetches its list, which is why the tests change standings or break the connection first and
 * choose afterwards.
 */
#include "social/leaderboards/leaderboard_list_items.h"
#include "social/social_fixture.h"

namespace Vorne::Testing {

namespace {

using namespace Client;

class Leaderboards : public SocialFixture {
 protected:
  void OpenLeaderboards(int day) {
    // Renamed before the launch, so that the own row has a known name from the first fetch on.
    OtherPlayer::Self(*this).Rename("Myself");
    LaunchToMenu(day);
    OpenPage(PanelType::LeaderboardPanel);
  }
  void Choose(const std::string& button) {
    Tap("LeaderboardPanel/" + button);
    // Leaves time for the list to be fetched and filled, so a check may follow directly.
    Wait(0.5);
  }
};

TEST_F(Leaderboards, ShowsAllFiveLists) {
  OtherPlayer ana(*this, "Ana", {.day = 100, .teamName = "Sushi Squad", .teamLogo = "3"});
  OtherPlayer ben(*this, "Ben", {.day = 9}), yuki(*this, "Yuki", {.day = 120, .region = "JA"});
  ben.Join(ana.Found({.name = "Sushi Squad"}));
  yuki.Found({.name = "たこ焼き"});
  ana.LinkFacebook();
  ben.LinkFacebook();
  OpenLeaderboards(10);
  // Opening the page must not ask for friends.
  EXPECT_EQ(Calls("/friend"), 0);

  Choose("PlayersTab");
  EXPECT_EQ(Column("GlobalPlayers", "Name"), (Texts{"Yuki", "Ana", "Myself", "Ben"}));
  // Only Ana's standing was given a team name. Ben and Yuki are in teams too, but their rows show
  // none.
  EXPECT_EQ(Column("GlobalPlayers", "TeamName"), Texts{"Sushi Squad"});
  Texts marks;
  for (const auto* row : WaitFor("GlobalPlayers").GetAllInChildren<LeaderboardListItem>())
    marks.push_back(std::string(row->medalImg->Enabled() ? "medal" : "") +
                    (row->namePlate->sprite == row->namePlateSprites[1] ? " own" : ""));
  // The first three rows have a medal, and the player's row, here the third, has the second of the
  // name plate sprites.
  EXPECT_EQ(marks, (Texts{"medal", "medal", "medal own", ""}));
  Choose("Local");
  EXPECT_EQ(Column("LocalPlayers", "Name"), (Texts{"Ana", "Myself", "Ben"}));

  // Each tab remembers its own filter.
  Choose("TeamsTab");
  // A team's figure is the sum of its members' days: Yuki's 120 alone, and 100 + 9 for Ana and
  // Ben.
  EXPECT_EQ(Column("GlobalTeams", "Figure"), (Texts{"120", "109"}));
  Choose("Local");
  EXPECT_EQ(Column("LocalTeams", "Name"), Texts{"Sushi Squad"});
  Choose("Global");
  Choose("PlayersTab");
  // Players was left on Local, and choosing Global under Teams has not changed that.
  EXPECT_TRUE(Find("LocalPlayers"));

  Choose("FriendsTab");
  Choose("Connect");
  Fill("LoginSheet/Name", "Myself");
  Tap("LoginSheet/Continue");
  Tap("GeneralPopup/Close");
  Wait(0.5);
  // Yuki has linked no account and is missing, so the ranks count among friends only.
  EXPECT_EQ(Column("Friends", "Name"), (Texts{"Ana", "Myself", "Ben"}));
  EXPECT_EQ(Column("Friends", "Rank"), (Texts{"1", "2", "3"}));
}

TEST_F(Leaderboards, RowsFollowTheRanksAndOutlastAFailedFetch) {
  OtherPlayer ana(*this, "Ana", {.day = 20}), ben(*this, "Ben", {.day = 3});
  OpenLeaderboards(10);
  Choose("PlayersTab");
  ben.SetStanding({.day = 30});
  // Global is chosen already; choosing it again fetches anew and lifts Ben from day 3 to 30, past
  // Ana's 20.
  Choose("Global");
  const Texts names{"Ben", "Ana", "Myself"};
  EXPECT_EQ(Column("GlobalPlayers", "Name"), names);
  EXPECT_EQ(Column("GlobalPlayers", "Rank"), (Texts{"1", "2", "3"}));

  transport->reachable = false;
  Choose("Global");
  EXPECT_EQ(Column("GlobalPlayers", "Name"), names);
  EXPECT_TRUE(log.Contains("[Leaderboard] Something went wrong while fetching global players leaderboard: "));
  // Rows fetched earlier stay up offline, but this tab has none yet and has to say why.
  Choose("TeamsTab");
  EXPECT_TRUE(Shows("No connection"));

  transport->reachable = true;
  // No team was founded, so a fetch that succeeds shows the text for an empty list.
  Choose("Global");
  EXPECT_TRUE(Shows("The podium is free"));
}

TEST_F(Leaderboards, ATeamWithoutARankEndsItsList) {
  OpenLeaderboards(1);
  const std::string reply = R"({"records":[{"owner_id":"a","username":"First","rank":"1"},)"
                            R"({"owner_id":"b","username":"Odd","rank":"x"},)"
                            R"({"owner_id":"c","username":"Third","rank":"3"}]})";
  transport->Inject("/leaderboard/team", {.answer = Nakama::HttpResponse{.status = 200, .body = reply}});
  // The second rank is not a number. The list stops there, so the valid third record is not shown
  // either.
  Choose("TeamsTab");
  EXPECT_EQ(Column("GlobalTeams", "Name"), Texts{"First"});
  EXPECT_TRUE(log.Contains("something went wrong building this leaderboard team item"));
}

TEST_F(Leaderboards, TheOwnRowFollowsARenameAndAFetchMayOutliveTheMenu) {
  OpenLeaderboards(10);
  Choose("PlayersTab");
  OpenPage(PanelType::SettingsPanel);
  Tap("SettingsPanel/ChangeName");
  Tap("ChangeNamePopup/Name");
  // Moves the caret behind the old name, so that the typed text ends the new one.
  PressKey(KeyPress::Key::End);
  Type("Again");
  Tap("ChangeNamePopup/Done");
  Wait(1);
  const Texts names = Column("GlobalPlayers", "Name");
  ASSERT_EQ(names.size(), 1);
  EXPECT_TRUE(names[0].ends_with("Again"));

  OpenPage(PanelType::LeaderboardPanel);
  transport->Inject("/leaderboard/team", {.delaySeconds = 8});
  Choose("TeamsTab");
  PlayDay();
  // The reply comes when the menu has gone. Nothing is compared here; the check for unhandled log
  // entries in TearDown decides.
  Wait(9);
}

TEST_F(Leaderboards, TournamentTabsShowTheirSeatsAndGiveThemBack) {
  LaunchToMenu();
  Tap("MainViewPanel/Events");
  // Coming back to the first tab shows whether seats are handed back: rows left over would make
  // more than 5.
  for (const auto& [tab, seats] : {std::pair{"TeamTab", 5}, {"BattleTab", 10}, {"TeamTab", 5}}) {
    Tap(std::string("TournamentsOverlay/") + tab);
    EXPECT_EQ(WaitFor("Seats/Content").ChildCount(), seats);
  }
  Tap("TournamentsOverlay/Close");
  Tap("MainViewPanel/Events");
  // Reopened, the overlay shows the battle tab's 10 seats, although the team tab was the last one
  // chosen.
  EXPECT_EQ(WaitFor("Seats/Content").ChildCount(), 10);
}

}  // namespace

}  // namespace Vorne::Testing

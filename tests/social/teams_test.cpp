/*
 * Follows a player through team life: the days on which teams open, founding, searching, joining,
 * handing over, leaving, and all of this with a broken connection. The tests tap through the real
 * screens and then compare three sides: what is shown, which requests were sent, and what the
 * roster holds for another player. Group requests double as a clock, since the page polls about
 * every five seconds while it is in focus. Faults come from Inject for a call by name, from a hook
 * that inspects each request, or from switching the backend off altogether.
 */
#include <algorithm>
#include <set>

#include "frame/ui/custom_events.h"
#include "kit/backend/team_nakama_system.h"
#include "social/social_fixture.h"
#include "social/teams/team_metadata.h"

namespace Vorne::Testing {

namespace {

using namespace Client;
using namespace Nakama::GroupState;
using Roster = std::map<std::string, int>;

class Teams : public SocialFixture {
 protected:
  // Waits for a member row and not just for the overlay, so that the roster is there when a test
  // reads it or taps Leave.
  void ViewOwnTeam() {
    Tap("MyTeamPanel/ViewTeam");
    WaitFor("ViewTeamOverlay/ViewTeamListItem");
  }
  // Counts attempts, including those that fail while the backend is out of reach.
  size_t Polls() const { return Calls("/group?"); }

  // The leader's leave breaks at the request of `where` that comes after `passing` others. The player is
  // told, waits for a poll and tries again: the team stays with its new leader, and nobody is asked whether
  // to delete it.
  void LeaveWhileTheConnectionBreaks(const char* where, const InProcessTransport::Fault& fault, int passing,
                                     size_t promotions) {
    OtherPlayer ana(*this, "Ana"), self = OtherPlayer::Self(*this);
    const std::string team = self.Found({.name = "Duo"});
    ana.Join(team);
    OpenTeams();
    ViewOwnTeam();
    // The hook counts down in its own copy of `passing`, and only on matching requests. With 1,
    // the first match passes, the second gets the fault, and later ones see a negative number and
    // pass.
    transport->hook = [where, fault, passing](const Nakama::HttpRequest& request) mutable {
      const bool matches = request.target.find(where) != std::string::npos;
      return matches && passing-- == 0 ? fault : InProcessTransport::Fault{};
    };
    Tap("ViewTeamOverlay/Leave");
    Tap("ErrorPopup/Close");
    // Ana is a plain member, so she needs two steps, to admin and then to leader. A refused step
    // counts as well.
    EXPECT_EQ(Calls("/promote"), 2);
    // Taken away before the wait, so that the poll and the second try meet a working backend.
    transport->hook = nullptr;

    // The retry has to start from the roster as the broken attempt left it, which the game learns
    // from this poll.
    WaitForPoll();
    Tap("ViewTeamOverlay/Leave");
    Wait(1);
    EXPECT_FALSE(Shows("Team will be deleted!"));
    // What a player who is asked whether to delete does.
    if (Find("GeneralPopup/Positive")) Tap("GeneralPopup/Positive");
    WaitFor("NoTeamPanel");
    EXPECT_EQ(Calls("/promote"), promotions);
    // Read through Ana, since the player is no longer in the team. She has to be its leader and
    // its only member.
    EXPECT_EQ(ana.Roster(team), (Roster{{ana.Id(), kSuperadmin}}));
  }
};

// A missing level counts as 0 and a negative one is kept, while text that is no object or a level
// that is no int yields no metadata at all. The last number is 2^32 + 5, which would pass for
// level 5 if it were cut down to 32 bits.
TEST(TeamMetadata, ReadsOnlyWhatIsUsable) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {R"({"icon":"3","min_entry":-1})", -1}, {"{}", 0}, {"", {}}, {"[5]", {}}, {R"({"min_entry":"5"})", {}},
      {R"({"min_entry":4294967301})", {}}};
  for (const auto& [text, level] : cases) {
    const auto metadata = TeamMetadata::FromJson(text);
    EXPECT_EQ(metadata ? std::optional(metadata->MinLevel) : std::nullopt, level) << text;
  }
}

TEST_F(Teams, OpenOnDayThreeAndCanBeFoundedOnDayFive) {
  OpenTeams(2);
  EXPECT_TRUE(Find("TeamNotAvailablePanel"));

  // The day changes on the backend while the menu is open, and the page has to follow without a
  // new launch.
  SetDay(SignInPlayer(), 4);
  WaitForText("No teams yet");
  Tap("CreateTab");
  WaitFor("CreateTeamPanel/NotAvailable");
  EXPECT_FALSE(Find("CreateButton"));

  SetDay(SignInPlayer(), 5);
  // Leaving the tab and coming back opens it anew under the changed day.
  Tap("JoinTab");
  Tap("CreateTab");
  WaitFor("CreateButton");
}

// The menu comes back from a day without the backend: a beginner still sees when teams open, and the list of
// teams says that it could not be loaded. A player whose team was never read is told that it cannot be
// reached, until it can; so is a member, over the team as last read.
TEST_F(Teams, OfflineThePageShowsWhatNeedsNoNetworkAndSaysWhatCannotBeReached) {
  for (const int day : {2, 5}) {
    SCOPED_TRACE(day);
    // The second round needs a launch of its own, as the first one is still running on day 2.
    if (engine) QuitEngine();
    transport->reachable = true;
    LaunchToMenu(day);
    PlayDay();
    // Cut off during the day, so the menu that Back returns to has to be built without the
    // backend.
    transport->reachable = false;
    Tap("HeaderOverlay/Back");
    WaitForScreen(ScreenType::MainMenuScreen);
    OpenPage(PanelType::TeamsPanel);
    Wait(3);
    EXPECT_FALSE(Find("TeamsPanel/Spinner"));
    EXPECT_TRUE(Find(day == 2 ? "TeamNotAvailablePanel" : "NoTeamPanel"));
    if (day == 5) EXPECT_TRUE(Shows("This list could not be loaded. Please come back in a moment."));
  }

  constexpr char kUnreachable[] = "Your team can't be reached right now. We'll keep trying.";
  QuitEngine();
  transport->reachable = true;
  // Refuses only requests with "group" in their target. Signing in still works, which leaves a
  // player who is known but whose team was never read.
  transport->hook = [](const Nakama::HttpRequest& request) {
    return InProcessTransport::Fault{.refuse = request.target.find("group") != std::string::npos};
  };
  LaunchToMenu(5);
  OpenPage(PanelType::TeamsPanel);
  Wait(3);
  EXPECT_FALSE(Find("TeamsPanel/Spinner"));
  EXPECT_TRUE(Shows(kUnreachable));
  transport->hook = nullptr;
  // No tap is needed: the next poll that succeeds replaces the notice.
  WaitFor("NoTeamPanel");
  EXPECT_FALSE(Shows(kUnreachable));

  // A member sees the team as last read, and is told that it cannot be reached until it can.
  OtherPlayer ana(*this, "Ana"), self = OtherPlayer::Self(*this);
  self.Join(ana.Found({.name = "Duo"}));
  // The game has to read the team once before the connection goes, or there would be nothing to
  // show from the last read.
  WaitFor("MyTeamPanel");
  // The connection breaks while another page is open, so coming back has to show the stored team
  // and the notice together.
  OpenPage(PanelType::MainViewPanel);
  transport->reachable = false;
  OpenPage(PanelType::TeamsPanel);
  Wait(3);
  EXPECT_TRUE(Find("MyTeamPanel") && Shows("Duo"));
  EXPECT_TRUE(Shows(kUnreachable));
  // Above the chat, which it does not cover.
  const auto area = [&](const char* path) { return WaitFor(path).Rectangle().ScreenRect(); };
  EXPECT_TRUE(area("MyTeamPanel/Unreachable").Intersection(area("ChatList")).IsEmpty());
  transport->reachable = true;
  WaitUntil([&] { return !Shows(kUnreachable); }, "the team to be reached", 10);
  EXPECT_TRUE(Find("MyTeamPanel"));
}

TEST_F(Teams, PollsOnlyInFocusAndSparesAFailingBackend) {
  OpenTeams();
  transport->ClearRequests();
  Wait(10.5);
  // One poll about every five seconds makes two in 10.5 seconds.
  EXPECT_EQ(Polls(), 2);

  // The first failure is retried at once, and the next ones after the usual pause.
  transport->reachable = false;
  transport->ClearRequests();
  WaitUntil([&] { return Polls() > 0; }, "a poll");
  Wait(11);
  // The failed poll, its immediate retry, and one more after each of two pauses of five seconds.
  EXPECT_EQ(Polls(), 4);
  EXPECT_TRUE(Find("NoTeamPanel"));

  transport->reachable = true;
  OpenPage(PanelType::SettingsPanel);
  // Cleared after the page was left, so a poll from the time in focus is not counted.
  transport->ClearRequests();
  Wait(12);
  EXPECT_EQ(Polls(), 0);
}

TEST_F(Teams, FoundAClosedTeamApproveHandOverAndLeave) {
  OtherPlayer ana(*this, "Ana", {.day = 9, .likes = 70});
  OpenTeams(5);
  int walletUpdates = 0;
  const Subscription counting = CustomEvents::Get().WalletUpdated.Subscribe([&] { ++walletUpdates; });
  Tap("CreateTab");
  Tap("CreateButton");
  // Without a name nothing is sent; the single CreateTeamAsync call counted below comes from the
  // complete form.
  WaitForText("Missing Info");
  Tap("GeneralPopup/Close");

  // Markup, a placeholder, quotes, Cyrillic and an emoji have to come back from the backend as
  // they were typed.
  Fill("CreateTeamPanel/Name", "<size=9>{0} \"Пицца\" 🍕");
  Fill("CreateTeamPanel/Description", "寿司");
  Tap("CreateTeamPanel/Type/Next");
  Tap("CreateTeamPanel/MinLevel/Previous");
  Tap("CreateTeamPanel/Logo/Previous");
  // The second tap must not found or pay for a second team: one call, one wallet update.
  TapTwice("CreateButton");
  WaitForText("MY TEAM");
  Wait(0.5);
  EXPECT_TRUE(Shows("<size=9>{0} \"Пицца\" 🍕"));
  EXPECT_EQ(Calls("CreateTeamAsync"), 1);
  EXPECT_EQ(Wallet("coins"), 0);
  EXPECT_EQ(walletUpdates, 1);
  const auto created = sandbox->journal.Read(Sdk::LocalAnalyticsService::kName, "createdTeam");
  ASSERT_EQ(created.size(), 1);
  // "False" stands for a closed team, the result of one step on the Type selector.
  EXPECT_EQ(created[0].values.at("type"), "False");
  EXPECT_EQ(created[0].values.at("min_level"), "4");
  const std::string team = created[0].values.at("id");
  EXPECT_EQ(Coordinator().teamNakamaSystem->Team()->Icon, "11");

  ana.Join(team);
  Tap("ChatRequestListItem/Yes");
  // The answered row goes at once, before any poll.
  EXPECT_FALSE(Find("ChatRequestListItem"));
  WaitForPoll();
  ViewOwnTeam();
  // Ana's day 9 puts her above the player's day 5, although the player leads the team.
  EXPECT_EQ(Column("Roster", "Name")[0], "Ana");
  EXPECT_EQ(Column("Roster", "Figure"), (Texts{"9", "5"}));
  EXPECT_EQ(Column("Roster", "Amount"), (Texts{"70", "0"}));
  EXPECT_EQ(Column("Roster", "Role"), Texts{"Leader"});
  // Two members of 50, a closed team, minimum level 4, and 14 as the sum of the members' days 9
  // and 5.
  for (const char* text : {"寿司", "2/50", "Close", "4", "14"}) EXPECT_TRUE(Shows(text)) << text;

  TapTwice("ViewTeamOverlay/Leave");
  WaitFor("NoTeamPanel");
  // A double tap must not start a second handover, which would add promotions to the two that a
  // plain member needs.
  EXPECT_EQ(Calls("/promote"), 2);
  EXPECT_EQ(ana.Roster(team), (Roster{{ana.Id(), kSuperadmin}}));

  Tap("CreateTab");
  Tap("CreateButton");
  // Founding took all the coins, so the second attempt stops before a request is sent.
  WaitForText("Not enough coins");
  EXPECT_EQ(Calls("CreateTeamAsync"), 1);
}

TEST_F(Teams, FindAClosedTeamAskToJoinBeApprovedAndBeKicked) {
  OtherPlayer ana(*this, "Ana"), self = OtherPlayer::Self(*this);
  const std::string team = ana.Found({.name = "Sushi Squad", .open = false});
  OtherPlayer(*this, "Ben").Found({.name = "Ramen Rockets"});
  OpenTeams(3);
  EXPECT_EQ(Column("JoinTeamPanel", "Members"), (Texts{"1/50", "1/50"}));

  Tap("SearchTab");
  Fill("NoTeamPanel/SearchField", "su");
  Tap("NoTeamPanel/SearchButton");
  WaitForText("Please enter at least 3 characters");
  Tap("GeneralPopup/Close");
  // The letter joins the "su" still in the field. That makes three characters, enough to search
  // but matching no team.
  Fill("NoTeamPanel/SearchField", "x");
  Tap("NoTeamPanel/SearchButton");
  WaitForText("No result");
  // Choosing the tab again starts over with an empty field, so "sushi" is searched for on its own.
  Tap("SearchTab");
  Fill("NoTeamPanel/SearchField", "sushi");
  PressKey(KeyPress::Key::Done);
  Tap("SearchTeamPanel/View");
  EXPECT_EQ(Column("SearchTeamPanel", "Name"), Texts{"Sushi Squad"});
  // Two taps may send only one request to join, as counted below.
  TapTwice("ViewTeamOverlay/Join");
  WaitUntil([&] { return !Find("ViewTeamOverlay"); }, "the team view to close");
  EXPECT_EQ(Column("SearchTeamPanel", "Label"), Texts{"Pending"});
  EXPECT_EQ(ana.Roster(team).at(self.Id()), kJoinRequest);
  EXPECT_EQ(Calls("/join"), 1);

  WaitForPoll();
  Tap("SearchTeamPanel/View");
  WaitFor("ViewTeamOverlay/Pending");
  EXPECT_FALSE(Find("ViewTeamOverlay/Join"));
  Tap("ViewTeamOverlay/Close");
  Tap("JoinTab");
  Wait(0.5);
  const Texts labels = Column("JoinTeamPanel", "Label");
  // Compared as multisets because the order of the two teams in this list does not matter here.
  EXPECT_EQ(std::multiset(labels.begin(), labels.end()), (std::multiset<std::string>{"Pending", "VIEW"}));

  ana.Approve(team, self.Id());
  WaitForText("MY TEAM");
  ana.Kick(team, self.Id());
  WaitFor("NoTeamPanel");
  Wait(0.5);
  // After the kick the old request must not linger: the team is offered like any other again.
  EXPECT_EQ(Column("JoinTeamPanel", "Label"), (Texts{"VIEW", "VIEW"}));
}

TEST_F(Teams, JoiningNeedsTheLevelAndSurvivesAFailure) {
  OtherPlayer(*this, "Ana").Found({.name = "Veterans", .minLevel = 10});
  OpenTeams(9);
  Tap("JoinTeamPanel/View");
  Tap("ViewTeamOverlay/Join");
  WaitForText("Your level must be at least 10");
  // The level is checked before anything is sent: day 9 is below the required 10.
  EXPECT_EQ(Calls("/join"), 0);
  Tap("GeneralPopup/Close");

  SetDay(SignInPlayer(), 10);
  // Hits a single request. The overlay stays open behind the error, so the same button can be
  // tapped again.
  transport->Inject("/join", {.refuse = true});
  Tap("ViewTeamOverlay/Join");
  Tap("ErrorPopup/Close");
  Tap("ViewTeamOverlay/Join");
  WaitForText("MY TEAM");
}

TEST_F(Teams, OnlyTheLastMemberIsAskedBeforeTheTeamIsDeleted) {
  OtherPlayer::Self(*this).Found({.name = "Solo"});
  OpenTeams();
  ViewOwnTeam();
  Tap("ViewTeamOverlay/Leave");
  WaitForText("Team will be deleted!");
  Tap("GeneralPopup/Negative");
  Wait(1);
  // Declining must leave the membership untouched.
  EXPECT_TRUE(Coordinator().teamNakamaSystem->HasTeam());

  Tap("ViewTeamOverlay/Leave");
  Tap("GeneralPopup/Positive");
  WaitForText("No teams yet");
  Wait(0.5);
  EXPECT_FALSE(Find("ViewTeamOverlay"));
  // With nobody to hand over to, no promotion may be tried.
  EXPECT_EQ(Calls("/promote"), 0);
}

TEST_F(Teams, ALeaderWhoseOthersAreAllAdminsHandsOverToOneOfThem) {
  OtherPlayer ana(*this, "Ana"), ben(*this, "Ben"), self = OtherPlayer::Self(*this);
  const std::string team = self.Found({.name = "Trio"});
  for (OtherPlayer* admin : {&ana, &ben}) {
    admin->Join(team);
    self.Promote(team, admin->Id());
  }
  OpenTeams();
  ViewOwnTeam();
  // The promotions of the setup went to the same address and would be counted too.
  transport->ClearRequests();
  Tap("ViewTeamOverlay/Leave");
  Wait(1);
  EXPECT_FALSE(Shows("Team will be deleted!"));
  WaitFor("NoTeamPanel");
  // An admin is one step from leader, so one promotion is enough where a plain member takes two.
  EXPECT_EQ(Calls("/promote"), 1);
  // The first in the roster's order, which is by id.
  const auto [first, second] = std::minmax(ana.Id(), ben.Id());
  EXPECT_EQ(ana.Roster(team), (Roster{{first, kSuperadmin}, {second, kAdmin}}));
}

TEST_F(Teams, ALeaveThatNeverArrivedIsToldAndTheRetryOnlyLeaves) {
  // Both promotions are through when the leave is refused, so the retry adds none and the count
  // stays at 2.
  LeaveWhileTheConnectionBreaks("/leave", {.refuse = true}, 0, 2);
}

TEST_F(Teams, ALeaveWhoseReplyWasLostIsToldAndTheRetryDeletesNothing) {
  // The backend has carried out the leave although the player sees an error; the retry must
  // neither promote again nor delete Ana's team.
  LeaveWhileTheConnectionBreaks("/leave", {.loseReply = true}, 0, 2);
}

TEST_F(Teams, ALeaveCutOffBetweenItsPromotionsIsFinishedByTheRetry) {
  // The first promotion passes and the second is refused, which makes two requests. The retry
  // sends only the missing step, so 3 in all.
  LeaveWhileTheConnectionBreaks("/promote", {.refuse = true}, 1, 3);
}

TEST_F(Teams, ASidewaysDragOnTheListTurnsThePage) {
  OtherPlayer(*this, "Ana").Found({.name = "Sushi Squad"});
  OpenTeams();
  const Vec2 row = WaitFor("TeamListItem").Rectangle().ScreenRect().Center();
  // A quick drag to the right that starts on a row: it has to reach the pager instead of being
  // kept by the list.
  Drag(row, row + Vec2(400, 0), 0.15);
  Wait(1);
  EXPECT_TRUE(CanTap(WaitFor("MainViewPanel/Play")));
}

TEST_F(Teams, AFoundingOutlivesTheMenu) {
  OpenTeams();
  Tap("CreateTab");
  Fill("CreateTeamPanel/Name", "Slow Food");
  transport->Inject("CreateTeamAsync", {.delaySeconds = 8});
  // The list and the search are slowed down as well, so that three kinds of reply come back after
  // their panels have gone.
  transport->Inject("ListTeamsAsync", {.delaySeconds = 8});
  transport->Inject("SearchTeamsAsync", {.delaySeconds = 8});
  Tap("CreateButton");
  Tap("JoinTab");
  Tap("SearchTab");
  Fill("NoTeamPanel/SearchField", "slow");
  Tap("NoTeamPanel/SearchButton");
  PlayDay();
  // Makes sure that the founding is still unanswered when the day begins, or the rest would prove
  // nothing.
  ASSERT_FALSE(Coordinator().teamNakamaSystem->HasTeam());

  Wait(9);
  // The late reply has to set the team and the wallet without the menu that sent the request.
  EXPECT_EQ(Coordinator().teamNakamaSystem->Team()->Name, "Slow Food");
  EXPECT_EQ(Wallet("coins"), 0);
}

}  // namespace

}  // namespace Vorne::Testing

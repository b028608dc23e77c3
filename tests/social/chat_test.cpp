/*
 * Plays the team chat through the game's own screens while other players act on the same backend.
 * A test typically stages what teammates did, opens the teams page, taps and types as the player,
 * then compares the rows of ChatList with what should be there. Messages, help requests and
 * requests to join share that list and are told apart by the text cells in their rows. What others
 * do reaches the screen with a poll, so checks wait for one or for its text. Slow or failing calls
 * are staged with transport->Inject before the action that triggers them.
 */
#include "frame/startup/audio_system.h"
#include "platform/audio/audio_source.h"
#include "platform/backend/client.h"
#include "platform/ui/input_field.h"
#include "social/social_fixture.h"
#include "support/player.h"

namespace Vorne::Testing {

namespace {

using namespace Client;

// The player is an admin in Ana's closed team, of which Ben is a member too.
class TeamChat : public SocialFixture {
 protected:
  TeamChat() {
    for (OtherPlayer* member : {&self, &ben}) {
      member->Join(team);
      // Joining a closed team only files a request, so the approval has to come before the
      // promotion below.
      ana.Approve(team, member->Id());
    }
    ana.Promote(team, self.Id());
  }

  // Done sends the typed text, while Cancel gives it up.
  void Write(const std::string& text, KeyPress::Key lastKey = KeyPress::Key::Done) {
    Fill("MyTeamPanel/Chat", text);
    PressKey(lastKey);
  }
  // Column skips rows without the named cell, so requests in the same list do not count as
  // messages.
  Texts Messages() { return Column("ChatList", "Message"); }
  Texts HelpRequests() { return Column("ChatList", "Received"); }

  OtherPlayer ana{*this, "Ana"}, ben{*this, "Ben"}, self = OtherPlayer::Self(*this);
  // This initializer already calls ana, so it has to stay declared after her; the constructor body
  // then has a team to join.
  const std::string team = ana.Found({.name = "Sushi Squad", .open = false});
};

TEST_F(TeamChat, ShowsWhatWasSaidLiterallyAndSkipsWhatIsUnusable) {
  const std::string tricky = "<size=200>{0} \"q\" \\ Привет 日本語 🍣", endless(250, 'W');
  ana.Say(team, tricky);
  // First a key that is not the sender's id, then the right id with a number instead of text:
  // neither may become a row.
  ana.WriteChatContent(team, R"({"somebody else":"hi"})");
  ana.WriteChatContent(team, "{\"" + ana.Id() + "\":7}");
  ben.Say(team, endless);
  // Ben's message outlives his membership and keeps his name.
  ben.Leave(team);
  OpenTeams();
  Write("dropped", KeyPress::Key::Cancel);
  Write("{hello}");
  WaitForText("{hello}");
  // By now a poll has brought back the player's own message too, and it must not appear twice.
  WaitForPoll();

  EXPECT_EQ(Messages(), (Texts{tricky, endless, "{hello}"}));
  EXPECT_EQ(Column("ChatList", "Sender"), (Texts{"Ana", "Ben", "You"}));
  const Rect list = WaitFor("ChatList").Rectangle().ScreenRect();
  // The 250 letters offer no space to break at, yet have to end left of the list's right edge.
  for (const Text* text : WaitFor("ChatList/Content").GetAllInChildren<Text>())
    EXPECT_LT(text->Rectangle().ScreenRect().Max().x, list.Max().x) << text->GetText();
}

TEST_F(TeamChat, OpensOnTheLatestFollowsItAndDropsWhatLeavesTheHistory) {
  for (int i = 0; i < 100; ++i) ana.Say(team, "old " + std::to_string(i));
  OpenTeams();
  EXPECT_TRUE(Shows("old 99"));
  ben.Say(team, "new");
  WaitForText("new");
  // 101 messages were written and 100 are kept: "old 0" is gone, so "old 1" comes first.
  EXPECT_EQ(Messages().size(), 100);
  EXPECT_EQ(Messages().front(), "old 1");
}

TEST_F(TeamChat, OnlyAMessageThatArrivesLaterIsHeard) {
  ana.Say(team, "before");
  // Below day 3 the team's panel stays closed, so its first fill can be listened to.
  OpenTeams(2);
  AudioSource& received = *Coordinator().audioSystem->Play(SoundType::TeamMessageReceivedSFX);
  // Play serves to get hold of the source. Once it is stopped, IsPlaying tells whether a message
  // has started it again.
  received.Stop();
  SetDay(SignInPlayer(), 3);
  WaitForText("before");
  EXPECT_FALSE(received.IsPlaying());

  ana.Say(team, "after");
  WaitForText("after");
  EXPECT_TRUE(received.IsPlaying());
}

TEST_F(TeamChat, TextThatCouldNotBeSentStaysForAnotherTry) {
  OpenTeams();
  // One call uses up the fault, so the second try below gets through without clearing it.
  transport->Inject("WriteChatMessageAsync", {.refuse = true});
  Write("hello");
  Wait(1);
  EXPECT_EQ(Messages(), Texts{});
  EXPECT_TRUE(Shows("Your message was not sent.\nPlease check your connection and try again."));
  EXPECT_EQ(WaitFor("ChatInput").Get<InputField>()->GetText(), "hello");
  Tap("GeneralPopup/Close");
  Tap("ChatInput");
  PressKey(KeyPress::Key::Done);
  Wait(1);
  EXPECT_EQ(Messages(), Texts{"hello"});
  EXPECT_EQ(WaitFor("ChatInput").Get<InputField>()->GetText(), "");
}

TEST_F(TeamChat, ASentMessageHasOneBubbleHoweverItCrossesARefresh) {
  OpenTeams();
  // Polls can now start or finish while a message is still on its way.
  transport->latencySeconds = 2;
  for (size_t sent = 1; sent <= 8; ++sent) {
    Write(std::to_string(sent));
    // With >= a doubled bubble passes here and fails the exact check below, which looks at 100
    // frames in a row.
    WaitUntil([&] { return Messages().size() >= sent; }, "the bubble");
    for (int frame = 0; frame < 100; ++frame, Step()) ASSERT_EQ(Messages().size(), sent);
  }
}

TEST_F(TeamChat, ARequestToJoinGoesOnceAnyAdminHasAnsweredIt) {
  OtherPlayer cleo(*this, "Cleo"), dan(*this, "Dan");
  cleo.Join(team);
  dan.Join(team);
  OpenTeams();
  EXPECT_EQ(Column("ChatList", "Name").size(), 2);

  ana.Approve(team, cleo.Id());
  WaitForPoll();
  EXPECT_EQ(Column("ChatList", "Name"), Texts{"Dan"});
  // Cleo's row has gone, so this path can only mean Dan's.
  Tap("ChatRequestListItem/No");
  WaitForPoll();
  EXPECT_EQ(Column("ChatList", "Name"), Texts{});
  EXPECT_TRUE(ana.Roster(team).contains(cleo.Id()));
  EXPECT_FALSE(ana.Roster(team).contains(dan.Id()));
}

TEST_F(TeamChat, ARefreshUnderWayDoesNotBringAnAnsweredRequestBack) {
  OtherPlayer(*this, "Cleo").Join(team);
  OpenTeams();
  // The refresh has read the requests by the time it asks for the chat.
  transport->Inject("/v2/channel", {.delaySeconds = 2});
  // Earlier refreshes have asked for the chat too; counting from zero makes the next call a new
  // one.
  transport->ClearRequests();
  WaitUntil([&] { return Calls("/v2/channel") > 0; }, "a refresh");
  Tap("ChatRequestListItem/Yes");
  // Longer than the delay of two seconds, so the refresh that read the outdated requests has
  // finished.
  Wait(3);
  EXPECT_EQ(Column("ChatList", "Name"), Texts{});
}

TEST_F(TeamChat, EveryButtonCanBeTriedAgainAfterALostConnection) {
  OtherPlayer cleo(*this, "Cleo");
  cleo.Join(team);
  ben.AskForHelp();
  OpenTeams();
  // A reply with status 200 that is not JSON must not leave the buttons unusable either.
  transport->Inject("GetDonationsAsync", {.answer = {{200, "<html>"}}});
  WaitForPoll();
  const auto tapThemAll = [&] {
    // ViewTeam opens the view that Leave sits in, and Leave comes last because it ends the
    // membership that the others need.
    for (const char* button : {"ChatRequestListItem/Yes", "Give", "AskForHelp", "ViewTeam", "Leave"})
      Tap(button);
    Wait(1);
  };

  transport->reachable = false;
  tapThemAll();
  Tap("ErrorPopup/Close");
  Tap("ViewTeamOverlay/Close");
  transport->reachable = true;
  tapThemAll();
  WaitFor("NoTeamPanel");
  EXPECT_EQ(ana.Roster(team).at(cleo.Id()), Nakama::GroupState::kMember);
}

TEST_F(TeamChat, FollowsThePlayerIntoAnotherTeam) {
  OtherPlayer cleo(*this, "Cleo");
  const std::string other = cleo.Found({.name = "Ramen Rockets"});
  ana.Say(team, "bye");
  OpenTeams();
  OpenPage(PanelType::SettingsPanel);
  // The change of team happens while another page is open, and the old team's "bye" must not turn
  // up in the new chat.
  ana.Kick(team, self.Id());
  self.Join(other);
  OpenPage(PanelType::TeamsPanel);
  WaitForText("Ramen Rockets");
  EXPECT_EQ(Messages(), Texts{});
}

TEST_F(TeamChat, AskedTicketsAreClaimedAndTheButtonReturnsWhenTheRequestEnds) {
  OpenTeams();
  TapTwice("AskForHelp");
  WaitFor("NextRefillButton");
  EXPECT_EQ(Calls("RequestDonationAsync"), 1);
  EXPECT_EQ(HelpRequests(), Texts{"Received 0/5"});
  EXPECT_FALSE(Find("Give"));
  // A request runs for four hours, so moments after asking the countdown is already below 04h.
  WaitForText("03h 59m");

  ana.GiveTo(self.Id());
  ben.GiveTo(self.Id());
  WaitForText("Received 2/5");
  // The three tickets of the start and one from each giver.
  EXPECT_EQ(Wallet("tickets"), 5);

  clock.Advance(4 * 60 * 60);
  WaitFor("AskForHelp");
  EXPECT_EQ(HelpRequests(), Texts{});
  Tap("AskForHelp");
  WaitForPoll();
  EXPECT_EQ(HelpRequests(), Texts{"Received 0/5"});
}

TEST_F(TeamChat, WhatWasGivenToARequestThatEndedMeanwhileIsClaimedOnce) {
  self.AskForHelp();
  ana.GiveTo(self.Id());
  ben.GiveTo(self.Id());
  // One second past the four hours, so the request has ended before the menu first opens.
  clock.Advance(4 * 60 * 60 + 1);
  // The claim is paid, and its reply is lost.
  transport->Inject("ClaimDonationsAsync", {.loseReply = true});
  OpenTeams();
  WaitUntil([&] { return Wallet("tickets") == 5; }, "the given tickets");
  WaitFor("AskForHelp");
  WaitForPoll();

  StopEngine();
  OpenTeams();
  WaitForPoll();
  EXPECT_EQ(Wallet("tickets"), 5);
  // Neither the lost reply nor the second launch may lead to another claim.
  EXPECT_EQ(Calls("ClaimDonationsAsync"), 1);
  // Asking again opens a new request and pays nothing more.
  Tap("AskForHelp");
  WaitForText("Received 0/5");
  EXPECT_EQ(Wallet("tickets"), 5);
}

TEST_F(TeamChat, TheRefillPopupLeadsToAskingTheTeam) {
  // With the box used up, tapping it on the day opens the refill popup.
  self.UseUpBox("spawner_A");
  LaunchToMenu(5);
  PlayDay();
  Player player(*this);
  player.StartDay();
  player.TapBox(0);
  Tap("RefillPopup/AskHelp");
  Tap("MyTeamPanel/AskForHelp");
  WaitForText("Received 0/5");
  ana.GiveTo(self.Id());
  WaitUntil([&] { return Wallet("tickets") == 4; }, "the ticket");
}

TEST_F(TeamChat, AskingAgainReplacesTheOldRow) {
  OpenTeams();
  // While the tap's call is held up, a refresh shows the same request, made on another device.
  transport->Inject("RequestDonationAsync", {.delaySeconds = 7});
  Tap("AskForHelp");
  self.AskForHelp();
  WaitForText("Received 0/5");
  // The delayed reply arrives within this time and has to take the place of the refreshed row, not
  // add a second one.
  Wait(8);
  EXPECT_EQ(HelpRequests(), Texts{"Received 0/5"});
}

TEST_F(TeamChat, OneGiftPerTeammateAndNoRowForWhoLeft) {
  ben.AskForHelp();
  ana.GiveTo(ben.Id());
  OpenTeams();
  WaitForText("Received 1/5");
  TapTwice("ChatRefillListItem/Give");
  WaitForText("Thanks!");
  WaitForText("Received 2/5");
  EXPECT_EQ(Calls("DonateAsync"), 2) << "Ana's and the player's";
  EXPECT_FALSE(Find("Give"));

  ben.Leave(team);
  WaitForPoll();
  EXPECT_EQ(HelpRequests(), Texts{});
}

TEST_F(TeamChat, RepliesThatOutliveTheMenuStillReachTheWallet) {
  ben.AskForHelp();
  self.AskForHelp();
  OpenTeams();
  for (const char* slow : {"ClaimDonationsAsync", "WriteChatMessageAsync"})
    transport->Inject(slow, {.delaySeconds = 8});
  ana.GiveTo(self.Id());
  WaitUntil([&] { return Calls("ClaimDonationsAsync") > 0; }, "the claim");
  // Set only after Ana's gift, which is a DonateAsync call as well and would have used up the
  // delay.
  transport->Inject("DonateAsync", {.delaySeconds = 8});
  Tap("Give");
  Write("bye");
  PlayDay();
  // Still the three of the start: the claim's reply is under way when the day begins.
  ASSERT_EQ(Wallet("tickets"), 3);

  // Outlasts the delays of eight seconds. The claim then adds its one ticket, and TearDown fails
  // if a late reply logged something unhandled.
  Wait(9);
  EXPECT_EQ(Wallet("tickets"), 4);
}

}  // namespace

}  // namespace Vorne::Testing

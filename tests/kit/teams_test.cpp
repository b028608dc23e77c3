/*
 * Plays two clients, Ann who owns a closed team and Bob who joins it, against the local backend. A
 * client's view of its team, members, requests and chat is brought up to date by RefreshAsync, so
 * a change made by one player is seen by the other after a refresh of his own. Several tests
 * replace, delay or lose the reply to the chat request, to catch a refresh halfway through. The
 * last test reads team and time records with no backend.
 */
#include "kit/kit_fixture.h"

namespace Vorne::Testing {

namespace {

using namespace Roz;
using testing::ElementsAre;

class TeamsClient : public KitFixture {
 protected:
  // The content is an object from the sender's id to the text, such as {"<id>":"one"}. The text is
  // put in unescaped, so it must hold no quotes or backslashes.
  void Say(const KitPlayer& player, const std::string& text) {
    Await(player.teams->WriteChatMessageAsync(team->Id, fmt::format(R"({{"{}":"{}"}})", player.Id(), text)));
  }

  // The team is closed, so the request has to exist before Ann can approve it. The player's own
  // client learns of the membership from the refresh at the end.
  void Admit(const KitPlayer& player) {
    Await(player.teams->JoinTeamAsync(team->Id));
    Await(ann.teams->ApproveJoinRequestAsync(team->Id, player.Id()));
    Await(player.teams->RefreshAsync());
  }

  KitPlayer ann = SignIn("Ann"), bob = SignIn("Bob");
  // Must stay below ann, who creates it while the fixture is being built.
  TeamRef team = Await(ann.CreateTeam("Ramen Guild", false));
};

TEST_F(TeamsClient, FollowsAPlayerFromRequestToAdminAndOut) {
  EXPECT_EQ(ann.teams->Team(), team);
  // Before the first refresh the client reports UninitializedTeam; once it has asked and found
  // none, it reports NoTeam.
  EXPECT_EQ(bob.teams->Team(), TeamNakamaSystem::UninitializedTeam());
  EXPECT_EQ(Await(bob.teams->ListTeamsAsync("", 10)).Teams().at(0)->Icon, "3");
  EXPECT_EQ(Await(bob.teams->SearchTeamsAsync("ramen", "", 10)).Teams().size(), 1u);
  EXPECT_TRUE(Await(bob.teams->SearchTeamsAsync("ramen", "no such code", 10)).Teams().empty());

  Await(bob.teams->JoinTeamAsync(team->Id));
  Await(bob.teams->RefreshAsync());
  Await(ann.teams->RefreshAsync());
  EXPECT_EQ(bob.teams->Team(), TeamNakamaSystem::NoTeam());
  EXPECT_EQ(ann.teams->JoinRequests().at(0).User.Username, "Bob");
  // The two ranks exclude each other: the creator is superadmin but not admin. Bob's open request
  // does not count as a member.
  EXPECT_TRUE(ann.teams->IsSuperadmin() && !ann.teams->IsAdmin() && ann.teams->TeamMembers().size() == 1);

  Await(ann.teams->ApproveJoinRequestAsync(team->Id, bob.Id()));
  Await(ann.teams->PromoteUsersAsync(team->Id, {bob.Id()}));
  Await(bob.teams->RefreshAsync());
  EXPECT_EQ(bob.teams->Team()->Name, "Ramen Guild");
  EXPECT_TRUE(bob.teams->IsAdmin() && !bob.teams->IsSuperadmin() && bob.teams->TeamMembers().size() == 2);

  // Rejecting someone who is already a member, here even an admin, takes him out of the team.
  Await(ann.teams->RejectJoinRequestAsync(team->Id, bob.Id()));
  Await(bob.teams->RefreshAsync());
  EXPECT_EQ(bob.teams->Team(), TeamNakamaSystem::NoTeam());
  EXPECT_TRUE(!bob.teams->IsAdmin() && bob.teams->TeamMembers().empty() && bob.teams->ChatHistory().empty());
}

TEST_F(TeamsClient, ARefusedPreconditionSendsNothing) {
  transport.ClearRequests();
  // This callback decides whether the player may create a team. KitPlayer::CreateTeam passes one
  // that says yes; this one says no, before anything is sent.
  const auto never = [](Nakama::Client&, Nakama::SessionRef) -> Task<bool> { co_return false; };
  EXPECT_EQ(FailureOf(bob.teams->CreateTeamAsync("Mine", "", true, "1", "{}", never)),
            "InvalidOperationException: User " + bob.Id() + " not allowed to create team.");
  EXPECT_TRUE(transport.Requests().empty());
}

TEST_F(TeamsClient, ChatIsNewestFirstAndNamesFormerMembersWithOneLookUp) {
  Admit(bob);
  Say(bob, "one");
  Say(bob, "two");
  Wait(2);
  Say(ann, "three");
  Await(bob.teams->LeaveTeamAsync(*team));
  Await(ann.teams->RefreshAsync());

  std::vector<std::string> chat;
  // The history also holds messages that no test typed, so just those of code 0, as Say writes
  // them, are compared.
  for (const auto& message : ann.teams->ChatHistory())
    if (message.Code == 0)
      chat.push_back(
          message.Username + " " +
          JsonReader::Parse<std::map<std::string, std::string>>(message.Content).at(message.SenderId));
  EXPECT_THAT(chat, ElementsAre("Ann three", "Bob two", "Bob one"));
  // Bob has left, so the member list no longer gives his name. His two messages must share one
  // look-up that asks for his id once.
  ASSERT_EQ(transport.Requests("/v2/user?").size(), 1u);
  EXPECT_EQ(transport.Requests("/v2/user?")[0].target, "/v2/user?ids=" + bob.Id());
}

TEST_F(TeamsClient, ChatKeepsTheServersMessagesAndDropsRepeatsAndUnknownSenders) {
  const std::string server = SystemUser::DefaultSystemUser().Id;
  // The second must be a single digit, as the time already holds the zero before it.
  const auto message = [](const char* id, const std::string& sender, int second) {
    return fmt::format(R"({{"message_id":"{}","sender_id":"{}","create_time":"2021-03-04T05:06:0{}Z"}})", id,
                       sender, second);
  };
  Answer("/v2/channel",
         fmt::format(R"({{"messages":[{},{},{},{}]}})", message("old", ann.Id(), 1),
                     message("new", server, 2), message("new", server, 2), message("lost", "deleted", 3)));
  Answer("/v2/user?ids=deleted", "{}");
  Await(ann.teams->RefreshAsync());
  // Four messages come down to two: the repeat of "new" is dropped, and so is "lost", whose sender
  // the look-up does not find. "new" at second 2 comes before "old" at second 1.
  ASSERT_EQ(ann.teams->ChatHistory().size(), 2u);
  EXPECT_EQ(ann.teams->ChatHistory()[0].User.Id, server);
}

TEST_F(TeamsClient, TheStateStaysWholeDuringARefreshAndAfterOneThatFails) {
  Admit(bob);
  const TeamRef before = bob.teams->Team();
  transport.Inject("/v2/channel", {.loseReply = true});
  const Task<> refresh = bob.teams->RefreshAsync();
  // Looks at Bob's state every hundredth of a second while the refresh runs. One that emptied the
  // members or the chat before its replies were in would be caught here.
  do {
    Wait(0.01);
    ASSERT_EQ(bob.teams->TeamMembers().size(), 2u);
    ASSERT_FALSE(bob.teams->ChatHistory().empty());
  } while (!refresh.IsDone());
  EXPECT_THROW(refresh.Result(), Nakama::TransportException);
  EXPECT_EQ(bob.teams->Team(), before);
}

TEST_F(TeamsClient, ARefreshThatBeganBeforeLeavingDoesNotBringTheTeamBack) {
  Admit(bob);
  transport.Inject("/v2/channel", {.delaySeconds = 2, .answer = Nakama::HttpResponse{200, "{}"}});
  const Task<> refresh = bob.teams->RefreshAsync();
  Wait(1);
  Await(bob.teams->LeaveTeamAsync(team->Id));
  EXPECT_TRUE(bob.teams->MembershipStatus().empty());
  // If the refresh were already done, the rest would prove nothing: its late reply has to arrive
  // after Bob has left.
  ASSERT_FALSE(refresh.IsDone());
  Await(refresh);
  EXPECT_FALSE(bob.teams->HasTeam());
}

TEST_F(TeamsClient, TicketsTravelFromATeammateToTheAskersWallet) {
  Admit(bob);
  const std::string id = "team_help_tickets";
  EXPECT_EQ(Await(bob.economy->RequestDonationAsync(id))->MaxCount(), 5);
  Await(ann.economy->DonateAsync(id, bob.Id()));

  // A team that was never read is refreshed first.
  const KitPlayer annAgain = SignIn("Ann");
  // The same name means the same device and so the same account, but this client has not read its
  // team yet.
  const DonationRef request = Await(annAgain.economy->GetDonationsAsync(annAgain.teams)).at(bob.Id());
  EXPECT_EQ(request->Count(), 1);
  EXPECT_EQ(request->Contributors().at(0).UserId, ann.Id());
  EXPECT_GT(request->ExpireTime(), request->CurrentTime());

  EXPECT_EQ(Await(bob.economy->ClaimDonationsAsync({id})).at(id)->ClaimCount(), 1);
  Await(bob.economy->RefreshWalletAsync());
  EXPECT_EQ(bob.economy->Wallet().at("tickets"), 4);
}

TEST(TeamRecords, NeedAnIconAndAnExactTime) {
  EXPECT_EQ(Team::FromGroup({.Metadata = R"({"icon":5,"min_entry":3})"}).Icon, "5");
  EXPECT_THROW(Team::FromGroup({.Metadata = "{}"}), KeyNotFoundException);
  EXPECT_THROW(Team::FromGroup({.Metadata = "[]"}), FormatException);

  using ApiChannelMessageExtensions::GetCreateTimeDateTime;
  // The result is in Unix seconds: midnight of that day is 1614816000, and 5 h 6 min 7 s add
  // 18367.
  EXPECT_EQ(GetCreateTimeDateTime({.CreateTime = "2021-03-04T05:06:07Z"}), 1614834367);
  // Refused are an empty text, a fraction of a second, an offset in place of Z, a month and day of
  // one digit, and a date that does not exist.
  for (const char* time : {"", "2021-03-04T05:06:07.5Z", "2021-03-04T05:06:07+00:00", "2021-3-4T05:06:07Z",
                           "2021-02-30T05:06:07Z"})
    EXPECT_THROW(GetCreateTimeDateTime({.CreateTime = time}), FormatException) << time;
}

}  // namespace

}  // namespace Vorne::Testing

/*
 * Checks signing in, the client's leaderboard cache and the metadata attached to records. The
 * session test answers sign-in requests itself and counts how many were sent. The cache tests
 * write scores directly through a player's client and then call RefreshAsync on Ann's boards,
 * because a write alone does not reach the cache. The metadata test needs no backend and goes from
 * text to object and back.
 */
#include "kit/backend/leaderboard_metadata.h"
#include "kit/kit_fixture.h"

namespace Vorne::Testing {

namespace {

using namespace Roz;
using testing::ElementsAre;

using BackendSession = KitFixture;

TEST_F(BackendSession, SignInIsTriedThriceButOnlyWhenTheNameIsTaken) {
  // With code 6 and two refusals the third attempt reaches the backend and succeeds; with three
  // refusals the third attempt fails too and there is no fourth. Code 5 ends it after one. Each
  // case uses up its injected answers, so none is left over for the next.
  const struct {
    int code, refusals;
    size_t attempts;
    bool succeeds;
  } cases[] = {{6, 2, 3, true}, {6, 3, 3, false}, {5, 1, 1, false}};
  for (const auto& [code, refusals, attempts, succeeds] : cases) {
    transport.ClearRequests();
    Answer("/authenticate", fmt::format(R"({{"code":{}}})", code), 409, refusals);
    const auto nakama = NewNakama();
    FailureOf(nakama->InitializeAsync());
    EXPECT_EQ(transport.Requests("/authenticate").size(), attempts);
    EXPECT_EQ(nakama->IsInitialized(), succeeds);
  }
}

TEST_F(BackendSession, TheDefaultProviderMakesANewAccountEachTimeAndOthersWaitForIt) {
  const KitPlayer first(NewNakama()), second(NewNakama());
  // The task is not awaited here: the exception has to come out of the call itself.
  EXPECT_THAT([&] { first.economy->InitializeAsync(); },
              testing::ThrowsMessage<InvalidOperationException>(
                  "Must initialize NakamaSystem before EconomyNakamaSystem system."));
  Await(first.nakama->InitializeAsync());
  Await(second.nakama->InitializeAsync());
  EXPECT_NE(first.Id(), second.Id());
  EXPECT_EQ(logger->lines.back(), "Initialized session: " + second.Id());
}

class LeaderboardCache : public KitFixture {
 protected:
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& record : ann.boards->GetRecords("user")) rows.push_back(record.Username + record.Score);
    return rows;
  }

  // Behind the game's back: the game itself writes a score only as a kept write.
  void WriteScore(const KitPlayer& player, int score) {
    Await(player.nakama->Client().WriteLeaderboardRecordAsync(player.nakama->Session(), "user", score, 0,
                                                              "{}"));
  }

  KitPlayer ann = SignIn("Ann");
};

TEST_F(LeaderboardCache, HoldsOneRecordPerOwnerHighestFirst) {
  const KitPlayer bob = SignIn("Bob");
  WriteScore(bob, 9);
  Await(ann.boards->RefreshAsync("user"));
  EXPECT_THROW(ann.boards->GetRecord("user"), KeyNotFoundException);
  // KitPlayer sets its boards up with "user" alone, so "team" is an unknown board rather than an
  // empty one.
  EXPECT_THROW(ann.boards->GetRecords("team"), KeyNotFoundException);

  // 5 puts Ann below Bob's 9, and 10 must then replace that record and move it above his.
  for (const int score : {5, 10}) {
    WriteScore(ann, score);
    Await(ann.boards->RefreshAsync("user"));
  }
  EXPECT_THAT(Rows(), ElementsAre("Ann10", "Bob9"));

  // A later page joins the cache, equal scores keep their order, and the own record stays.
  Answer("/v2/leaderboard", R"({"records":[{"owner_id":"z","username":"Zed","score":"9"},
                                           {"owner_id":"c","username":"Cy","score":"9"},
                                           {"owner_id":"n","username":"Nil"}]})");
  Await(ann.boards->RefreshAsync("user", "next"));
  EXPECT_THAT(Rows(), ElementsAre("Ann10", "Bob9", "Zed9", "Cy9", "Nil0"));
  EXPECT_EQ(ann.boards->GetRecord("user").Score, "10");

  // A score that is no whole number fails the refresh, and the five cached rows must outlive it.
  Answer("/v2/leaderboard", R"({"records":[{"owner_id":"z","score":"9.5"}]})");
  EXPECT_THROW(Await(ann.boards->RefreshAsync("user")), FormatException);
  EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(LeaderboardCache, FriendsRecordsIncludeThePlayerAndBypassIt) {
  const KitPlayer bob = SignIn("Bob"), cy = SignIn("Cy");
  for (const KitPlayer& player : {ann, bob, cy}) WriteScore(player, 2);
  // Bob alone is passed as a friend, so the two records are his and Ann's own; Cy's is left out.
  const Nakama::ApiFriendList friends{{{bob.nakama->Account()->User}}};
  EXPECT_EQ(Await(ann.boards->GetRecordsAsync("user", friends)).OwnerRecords.size(), 2u);
  EXPECT_TRUE(Rows().empty());
}

TEST(LeaderboardMetadata, LeavesOutWhatIsAbsentAndSurvivesAnotherPlayersRubbish) {
  EXPECT_EQ(LeaderboardUserMetadata{.Region = "EN"}.ToJson(), R"({"region":"EN","likes":0})");
  const std::string full = R"({"region":"DE","likes":4,"teamName":"A \"B\"","teamlogoIndex":"3"})";
  EXPECT_EQ(LeaderboardUserMetadata::FromJson(full).ToJson(), full);
  // Text that is empty, of the wrong shape, of the wrong type or too large for 32 bits reads as
  // the defaults.
  for (const char* rubbish : {"", "[]", R"({"likes":"many"})", R"({"likes":99999999999})"})
    EXPECT_EQ(LeaderboardUserMetadata::FromJson(rubbish).ToJson(), R"({"likes":0})");
  EXPECT_EQ(LeaderboardTeamMetadata::FromJson(R"({"icon":5,"more":1})").Icon, "5");
}

}  // namespace

}  // namespace Vorne::Testing

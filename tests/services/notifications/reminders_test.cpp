/*
 * Checks which local notifications wait while the player is away, and when they are due. Losing
 * focus sets them and regaining it clears them, so StepAway reads them in between. The clock is
 * the harness's own, which lets days pass at once. Changes made straight through the API or a
 * grant stand for what happens between two absences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "platform/device/preferences.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using testing::IsEmpty;

constexpr int kDay1 = 10000, kDay3 = 10001, kDay7 = 10002, kSocialConnect = 10003, kRefillRequest = 10004;
constexpr double kHour = 60 * 60;

class Reminders : public testing::Test {
 protected:
  // By id: the hours from now, to the nearest half.
  using Due = std::map<int, double>;

  ~Reminders() override { EXPECT_THAT(game.log.TakeUnhandled(), IsEmpty()); }

  Due Pending() const {
    Due due;
    // A delivery 19.9997 hours off makes 39.9994 half hours, rounded to 40 and so 20 hours: the
    // second spent waiting does not show.
    for (const auto& [id, notification] : game.sandbox->notifications.Pending())
      due[id] = std::round((notification.deliveryUnixSeconds - game.clock.UnixSeconds()) / kHour * 2) / 2;
    return due;
  }

  // What is pending while the player is away; nothing is once they are back.
  Due StepAway() {
    game.engine->SetFocus(false);
    game.Wait(1);
    const Due due = Pending();
    game.engine->SetFocus(true);
    EXPECT_THAT(Pending(), IsEmpty());
    return due;
  }

  void LeaveAndReturnAfter(double hours) {
    game.engine->SetFocus(false);
    game.QuitEngine();
    game.clock.Advance(hours * kHour);
    game.LaunchToMenu();
  }

  GameHarness game;
};

TEST_F(Reminders, CountFromEachLeavingOnTheFirstRunAndFromThatRunAfterwards) {
  game.LaunchToMenu();
  const Due all = {{kDay1, 20}, {kDay3, 60}, {kDay7, 156}};
  EXPECT_EQ(StepAway(), all);
  game.clock.Advance(5 * kHour);
  EXPECT_EQ(StepAway(), all);

  // Hours now run from the last leaving of the first run. After 30 away, 60 - 30 = 30 and 156 - 30
  // = 126 are left. After 20 more, kDay7 has 106, and kDay3 is no longer set although 10 were left
  // to it. After 100 more, kDay7 is dropped too, with 6 left.
  LeaveAndReturnAfter(30);
  EXPECT_FALSE(Pending().contains(kDay1));
  EXPECT_EQ(StepAway(), (Due{{kDay3, 30}, {kDay7, 126}}));
  LeaveAndReturnAfter(20);
  EXPECT_EQ(StepAway(), (Due{{kDay7, 106}}));
  LeaveAndReturnAfter(100);
  EXPECT_EQ(StepAway(), Due{});
}

TEST_F(Reminders, AnUnreadableCloseTimeCountsAsNone) {
  Preferences::Get().SetString("close_app_time", "26.12.2026 18:00");
  game.LaunchToMenu(2);
  EXPECT_EQ(StepAway(), (Due{{kDay1, 20}, {kDay3, 60}, {kDay7, 156}}));
}

TEST_F(Reminders, AskAPlayerPastDayThreeToConnectUntilTheyHave) {
  game.LaunchToMenu(3);
  EXPECT_FALSE(StepAway().contains(kSocialConnect));
  game.SetDay(game.SignInPlayer(), 4);
  EXPECT_EQ(StepAway()[kSocialConnect], 0.5);

  // The player is back before the day number has been read.
  game.engine->SetFocus(false);
  game.engine->SetFocus(true);
  game.Wait(1);
  EXPECT_THAT(Pending(), IsEmpty());

  game.Await(game.Api().LinkAppleAsync(game.SignInPlayer(), "sandbox:secret-of-ann:ann"));
  game.Await(game.Coordinator().nakamaSystem->RefreshAsync());
  EXPECT_FALSE(StepAway().contains(kSocialConnect));
}

TEST_F(Reminders, AskOnlyATeamMemberWithOneTicketAtMostToRequestMore) {
  game.LaunchToMenu();
  const auto addTickets = [&](int count) { game.Grant({{"tickets", count}}); };
  // A new player has 3 tickets, so this leaves 1. The one added at the end makes 2, which is too
  // many to be reminded.
  addTickets(-2);
  EXPECT_FALSE(StepAway().contains(kRefillRequest));
  game.Await(game.Coordinator().teamNakamaSystem->CreateTeamAsync(
      "Ramen Guild", "", true, "1", "{}",
      [](Nakama::Client&, Nakama::SessionRef) -> Task<bool> { co_return true; }));
  EXPECT_EQ(StepAway()[kRefillRequest], 0.5);
  addTickets(1);
  EXPECT_FALSE(StepAway().contains(kRefillRequest));
}

}  // namespace

}  // namespace Vorne::Testing

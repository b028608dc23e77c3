/*
 * Follows the question that asks for a rating: what brings it up, where it may show, and what an
 * answer leaves behind. Happy moments arm it, but it waits for the main page and does not show on
 * the settings page. An answer is kept in the preferences and sent to the backend as a RateApp
 * request, and a yes also goes on to the store's own review sheet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/json_reader.h"
#include "platform/device/preferences.h"
#include "services/notifications/in_app_review_system.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

namespace {

using Client::PanelType;
using testing::ElementsAre, testing::IsEmpty;

class ReviewPrompt : public testing::Test {
 protected:
  ~ReviewPrompt() override { EXPECT_THAT(game.log.TakeUnhandled(), IsEmpty()); }

  Client::InAppReviewSystem& Review() const { return *game.Coordinator().inAppReviewSystem; }
  // The default 99 sets a missing answer apart from the kept ones: 1 for yes, 0 for no, -1 for a
  // dismissal.
  int Response() const { return Preferences::Get().GetInt("rateAppResponse", 99); }

  bool IsAsked() {
    game.Wait(1);
    return game.Find("RateUsPopup") != nullptr;
  }

  // Two happy moments on another page, then back home.
  bool IsAskedAfterHappyMoments() {
    game.Wait(1);
    game.OpenPage(PanelType::SettingsPanel);
    Review().RateAppHappyMoment();
    Review().RateAppHappyMoment();
    EXPECT_FALSE(IsAsked());
    game.OpenPage(PanelType::MainViewPanel);
    return IsAsked();
  }

  // A body is a JSON string that holds JSON, so one parse gives the inner text, which the tests
  // compare whole.
  std::vector<std::string> Ratings() const {
    std::vector<std::string> ratings;
    for (const auto& request : game.transport->Requests("RateApp"))
      ratings.push_back(JsonReader::Parse<std::string>(request.body));
    return ratings;
  }

  GameHarness game;
};

TEST_F(ReviewPrompt, TheSixthStartOfADayIsAHappyMoment) {
  // Unreadable, so it counts as absent.
  Preferences::Get().SetString("LogintimeData", "{");
  const auto start = [&] {
    game.QuitEngine();
    game.LaunchToMenu();
    EXPECT_TRUE(Review().IsInitialized());
    return IsAsked();
  };
  EXPECT_FALSE(start());
  EXPECT_FALSE(start());
  game.clock.Advance(24 * 60 * 60);
  // The new day counts from 1 again, so the two starts before it do not matter. The sixth asks and
  // the count starts over, which leaves the seventh as 1 in the record below.
  for (int count = 1; count <= 7; ++count) EXPECT_EQ(start(), count == 6) << count;
  EXPECT_THAT(Preferences::Get().GetString("LogintimeData"),
              testing::MatchesRegex(R"(\{"loginDay":[0-9]{10},"loginCount":1\})"));
}

TEST_F(ReviewPrompt, AYesOpensTheStoresPromptAndEndsTheAsking) {
  game.LaunchToMenu();
  ASSERT_TRUE(IsAskedAfterHappyMoments());
  game.Tap("RateUsPopup/Yes");
  // Submit stays off until a star is chosen.
  EXPECT_FALSE(game.CanTap(game.WaitFor("ReviewSheet/Submit")));
  game.Tap("ReviewSheet/Star4");
  game.Tap("ReviewSheet/Submit");

  EXPECT_FALSE(IsAskedAfterHappyMoments());
  EXPECT_EQ(Response(), 1);
  EXPECT_THAT(Ratings(), ElementsAre(R"({"score":1,"message":""})"));
  EXPECT_EQ(game.sandbox->journal.Read("store_review").at(0).values["stars"], "4");
}

TEST_F(ReviewPrompt, ANoTakesAFeedbackAndThePlayerIsAskedAgain) {
  game.LaunchToMenu();
  ASSERT_TRUE(IsAskedAfterHappyMoments());
  game.Tap("RateUsPopup/No");
  game.Tap("RateUsFeedbackPopup/Send");
  game.WaitUntil([&] { return game.Shows("You can't send an empty feedback"); }, "the notice");
  game.Tap("GeneralPopup/Close");
  game.Tap("RateUsFeedbackPopup/Feedback");
  // The braces must reach the backend as typed, not be taken for a placeholder.
  game.Type("More {0} noodles");
  game.Tap("RateUsFeedbackPopup/Send");
  EXPECT_EQ(Response(), 0);

  ASSERT_TRUE(IsAskedAfterHappyMoments());
  game.Tap("RateUsPopup/Close");
  EXPECT_FALSE(IsAsked());
  EXPECT_EQ(Response(), -1);
  EXPECT_THAT(Ratings(), ElementsAre(R"({"score":0,"message":"More {0} noodles"})",
                                     R"({"score":-1,"message":"Dismissed"})"));
}

TEST_F(ReviewPrompt, AStoreThatRefusesIsOnlyLogged) {
  game.LaunchToMenu();
  game.sandbox->storeReview.nextRequest = {.error = "PlayStoreNotFound"};
  // The await returns although the store refused: the error ends in the log, and a throw here
  // would fail the test.
  game.Await(Review().TriggerNativeInAppReview());
  EXPECT_TRUE(game.log.Contains("ShowInAppReview Error: PlayStoreNotFound"));
  EXPECT_EQ(game.Find("ReviewSheet"), nullptr);
}

}  // namespace

}  // namespace Vorne::Testing

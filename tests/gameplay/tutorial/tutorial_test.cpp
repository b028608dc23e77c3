#include "gameplay/board/merge_area.h"
#include "gameplay/day/day_fixture.h"
#include "gameplay/tutorial/ftue_system.h"
#include "platform/device/preferences.h"
#include "platform/ui/rect_transform.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

class Tutorial : public DayFixture {
 protected:
  void WaitForText(const std::string& text) {
    game.WaitUntil([&] { return game.Shows(text); }, text);
    game.Wait(1.5);
  }

  // Each tutorial event of the analytics service, with its step if it has one.
  Ids Reports() const {
    Ids reports;
    for (const auto& [sdk, event, values] : Events("")) {
      if (!event.starts_with("tutorial")) continue;
      reports.push_back(event);
      for (const auto& [key, value] : values) reports.back() += " " + value;
    }
    return reports;
  }

  const Ids kEveryReport = {"tutorialStarted ftue_v1", "tutorialStepCompleted ftue_v1 1",
                            "tutorialStepCompleted ftue_v1 2", "tutorialStepCompleted ftue_v1 3",
                            "tutorialCompleted ftue_v1"};
};

TEST_F(Tutorial, LeadsANewPlayerThroughTheFirstDay) {
  game.LaunchToFirstDay();
  WaitForText("This is your first customer. \nThey have an order, let's fulfil it.");
  EXPECT_EQ(Sight().wanted, Ids{"R2A1L3"});
  // The order panel is not dimmed in this step, and yet none of it leads anywhere.
  for (const char* path : {"HeaderOverlay/Back", "OrderPanelUI/Exit", "OrderUI/ItemUI"})
    game.TapAt(game.Find(path)->Rectangle().ScreenRect().Center());

  Spawn(3);
  WaitForText("Here are the two items. Merge two similar items to make something better!");
  EXPECT_EQ(Sight().ItemIds(), (Ids{"R2A1L2", "R2A1L2"}));
  EXPECT_EQ(Sight().boxes[0].count, 60);
  const MergeArea& board = game.WaitForView<MergeArea>();
  EXPECT_EQ(board.borders, (Rect{-3, 0.5f, 3, 3}));

  // A newcomer aims with the finger, not with the item that rides above it.
  game.Drag(Sight().items[0].position, Sight().items[1].position);
  WaitForText("Sending orders helps you earn coins and likes!");
  EXPECT_GT(board.borders.width, 4);
  EXPECT_TRUE(game.Find("CurrencyOverlay/Coins") && game.Find("CurrencyOverlay/Likes"));
  EXPECT_FALSE(game.Find("CurrencyOverlay/Stars") || game.Find("CurrencyOverlay/Tickets"));

  game.Tap("OrderUI/Send");
  game.Wait(1);
  EXPECT_FALSE(game.Find("FtueOverlay") || game.Find("CurrencyOverlay"));
  EXPECT_EQ(Reports(), kEveryReport);
  EXPECT_EQ(Preferences::Get().GetInt("ftue_finished"), 1);

  player.CompleteDay();
  player.StartDay();
  EXPECT_EQ(Sight().day, 2);
  EXPECT_FALSE(game.Find("FtueOverlay"));
}

TEST_F(Tutorial, AdvancesThatComeDuringAFadeAreNeitherLostNorRepeated) {
  game.LaunchToFirstDay();
  player.TapBox(0);
  FtueSystem& tutorial = *game.Coordinator().FtueSystem();
  EXPECT_EQ(tutorial.CurrentStep(), 1);
  EXPECT_TRUE(Reports().empty()) << "the overlay should still be on its way in";
  tutorial.NextStep();
  tutorial.NextStep();
  game.Wait(4);
  EXPECT_EQ(Reports(), kEveryReport);
  EXPECT_FALSE(game.Find("FtueOverlay") || game.Find("CurrencyOverlay"));
  EXPECT_GT(game.WaitForView<MergeArea>().borders.width, 4);
}

TEST_F(Tutorial, StartsOverAfterAQuit) {
  game.LaunchToFirstDay();
  player.MakeOrderReady();
  game.Restart();
  EXPECT_EQ(StoredDay(), nullptr);
  player.FinishTutorial();
  EXPECT_EQ(player.tally.merges, 2);
}

TEST_F(Tutorial, IsSkippedPastDayOneEvenIfTheFirstStartFails) {
  game.SetDay(game.SignInPlayer(), 2);
  game.transport->Inject("/v2/leaderboard/user", {.refuse = true}, 2);
  game.Launch();
  game.Tap("ErrorPopup/Custom");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_FALSE(Preferences::Get().HasKey("ftue_finished"));
}

TEST_F(Tutorial, OffersToTryAgainWhenTheFirstDayCannotStart) {
  game.transport->Inject("/v2/storage", {.refuse = true});
  game.Launch();
  WaitForText("Try Again!");
  game.Tap("ErrorPopup/Custom");
  player.FinishTutorial();
}

}  // namespace

}  // namespace Vorne::Testing

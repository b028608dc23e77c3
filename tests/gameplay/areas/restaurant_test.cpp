/*
 * Follows the restaurant areas that are restored task by task from the menu's task popup. The
 * helpers open the popup, press one of its buttons and wait until it is gone, after which the
 * tests compare the number of visible AreaStep objects with the popup's progress. TearDown fails a
 * test that leaves unhandled log entries behind.
 */
#include <gtest/gtest.h>

#include "gameplay/areas/area_builder.h"
#include "gameplay/areas/task_popup.h"
#include "platform/scene/resources.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

struct Restaurant : testing::Test {
  // Looked up on each call, because finishing an area replaces the object and a kept reference
  // would dangle.
  Area& CurrentArea() { return game.WaitForView<Area>(); }
  size_t StepsShown() { return CurrentArea().Object().GetAllInChildren<AreaStep>().size(); }

  TaskPopup& OpenTasks() {
    game.Tap("MainViewPanel/Tasks");
    return game.WaitForView<TaskPopup>();
  }

  void LeaveTasksBy(const std::string& button) {
    game.Tap("TaskPopup/" + button);
    // Without this wait the next tap on the menu could still meet the closing popup.
    game.WaitUntil([&] { return !game.Find("TaskPopup"); }, "the task popup to close");
  }

  void CompleteTask() {
    OpenTasks();
    LeaveTasksBy("Build");
  }

  void TearDown() override { EXPECT_EQ(game.log.TakeUnhandled(), std::vector<std::string>{}); }

  GameHarness game;
};

TEST_F(Restaurant, TasksRestoreOneAreaAfterTheOtherAndThenChangeNothing) {
  game.LaunchToMenu();
  for (const AreaType type : {AreaType::JapaneseRestaurantArea, AreaType::CoffeeShopArea})
    for (size_t done = 0; done <= 8; ++done) {
      const TaskPopup& popup = OpenTasks();
      ASSERT_EQ(CurrentArea().type(), type);
      EXPECT_EQ(StepsShown(), done);
      // Three tasks done, for example, fill 0.375 of the bar.
      EXPECT_FLOAT_EQ(popup.areaProgressFillImage->fillAmount, float(done) / 8);
      game.Wait(0.5);
      EXPECT_TRUE(game.Shows("Sushi Place"));
      EXPECT_TRUE(game.Shows(std::to_string(done) + " / 8"));
      LeaveTasksBy("Build");
    }
  EXPECT_EQ(World::Get().Scene().GetAllInChildren<Area>().size(), 1u);
  EXPECT_EQ(CurrentArea().type(), AreaType::CoffeeShopArea);
  EXPECT_EQ(StepsShown(), 8u);
}

TEST_F(Restaurant, ClosingCompletesNothingAndADoubleTapCompletesOneTask) {
  game.LaunchToMenu();
  OpenTasks();
  LeaveTasksBy("Close");
  EXPECT_EQ(StepsShown(), 0u);

  const TaskPopup& popup = OpenTasks();
  game.Tap("TaskPopup/Build");
  // Touches the button's position while the popup is closing; the second touch must not complete
  // another task.
  game.TapAt(popup.taskButton1->Object().Rectangle().ScreenRect().Center());
  game.Wait(1);
  EXPECT_EQ(StepsShown(), 1u);
}

TEST_F(Restaurant, ProgressIsNotKept) {
  game.LaunchToMenu();
  CompleteTask();
  game.Restart();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_EQ(StepsShown(), 0u);
}

TEST_F(Restaurant, AnAreaJumpsToAStepButNotBeyondItsLast) {
  game.LaunchToMenu();
  // Steps are numbered from 0 to 7, so 8 is refused and nothing appears, while 2 shows steps 0, 1
  // and 2. The next task then makes it 4 / 8.
  CurrentArea().EnableWithProgress(8);
  EXPECT_EQ(StepsShown(), 0u);
  CurrentArea().EnableWithProgress(2);
  EXPECT_EQ(StepsShown(), 3u);
  CompleteTask();
  EXPECT_EQ(CurrentArea().GetProgressString(), "4 / 8");
}

TEST_F(Restaurant, AMissingAreaIsLoggedAndItsTasksDoNothing) {
  // Must be removed before the launch, which is when the first area is loaded.
  Resources::Get().Remove("Areas/JapaneseRestaurantArea");
  game.LaunchToMenu();
  CompleteTask();
  EXPECT_TRUE(game.log.Contains("Gameobject can't find on path: Areas/JapaneseRestaurantArea"));
  EXPECT_EQ(World::Get().FindByType<Area>(), nullptr);
}

}  // namespace

}  // namespace Vorne::Testing

/*
 * Brings a new game to one of four scenes and returns a function that the bench calls with each
 * frame's number. The scenes are a full board, the same board with an unanswering backend, the
 * restored home view and a long leaderboard. Some of the returned functions keep references into
 * the game, so it must outlive them.
 */
#include "scenes.h"

#include "content/models/item_models.h"
#include "gameplay/board/merge_area.h"
#include "gameplay/day/merge_system.h"
#include "gameplay/day/order_creator.h"
#include "kit/backend/nakama_system.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/physics/rigid_body.h"
#include "support/other_player.h"
#include "support/saved_day.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

constexpr int kItems = 50;

// Fifty items on a late day.
void ShowFullBoard(GameHarness& game) {
  constexpr int kLateDay = 55;
  game.LaunchToMenu(kLateDay);
  const DayRef day = OrderCreator().GetCurrentDayInfo(kLateDay);
  // The ids start over when there are fewer than fifty: item i takes id i % size.
  for (int i = 0; i < kItems; ++i) day->itemIdsOnScene.push_back(ItemIds()[i % ItemIds().size()]);
  ResumeDay(game, *day);
}

// Keeps the items from ever coming to rest.
BenchScene::Stir Shoving(GameHarness& game) {
  constexpr int kFramesBetweenShoves = 25;
  // The fixed seed repeats the same series of shoves in each run.
  return [&board = game.WaitForView<MergeArea>(), random = RandomStream(1)](int frame) mutable {
    // Two items a frame, each shoved once in 25 frames: frame 3 shoves items 3 and 28. The board
    // must still hold all fifty.
    for (int i = frame % kFramesBetweenShoves; i < kItems; i += kFramesBetweenShoves)
      board.itemsOnScene().at(i)->Object().Get<RigidBody>()->velocity +=
          AngleAxis(random.Range(0.f, 360.f), kUp) * Vec3(0, 1, 4);
  };
}

BenchScene::Stir FullBoard(GameHarness& game, Json&) {
  ShowFullBoard(game);
  return Shoving(game);
}

// The full board while the backend answers nothing: what was sold so far waits to be sent, and each sale
// adds its payment and the day's save, as a delivery does.
BenchScene::Stir OfflineBoard(GameHarness& game, Json& figures) {
  constexpr int kEarlierSales = 300, kFramesPerSale = 60, kPrize = 10;
  ShowFullBoard(game);
  // Set once the board is up, since launching needs the replies that this swallows.
  game.transport->hook = [](const Nakama::HttpRequest&) {
    return InProcessTransport::Fault{.swallow = true};
  };
  MergeSystem& merge = *game.Coordinator().mergeSystem;
  Day& day = *merge.GetDay();
  for (int sale = 0; sale < kEarlierSales; ++sale) merge.PayAndSave(day, kPrize, MergeSystem::Earning::Sale);
  // Counted before the first frame, so the sales made while stirring are not in it.
  figures["pending_at_start"] = game.Coordinator().nakamaSystem->Writes().Pending().size();
  // Within the frame, as a tap would.
  return [&, shove = Shoving(game)](int frame) {
    shove(frame);
    // Frame 0 sells too. With 930 frames there are 16 sales, the first of them during the warm-up.
    if (frame % kFramesPerSale == 0)
      Scheduler::Get().After(0, [&] { merge.PayAndSave(day, kPrize, MergeSystem::Earning::Sale); });
  };
}

// With the first restaurant fully restored.
BenchScene::Stir Home(GameHarness& game, Json&) {
  constexpr int kSteps = 8;
  game.LaunchToMenu(12);
  for (int step = 0; step < kSteps; ++step) {
    game.Tap("MainViewPanel/Tasks");
    game.Tap("TaskPopup/Build");
  }
  game.Wait(1);
  // Nothing is stirred; the view is timed as it runs by itself.
  return [](int) {};
}

// A hundred rows, flung down and up again.
BenchScene::Stir Leaderboard(GameHarness& game, Json&) {
  constexpr int kRows = 100, kFramesPerFling = 40, kFlingFrames = 10, kFlingsEachWay = 6;
  // Ninety-nine others, and the player makes the hundredth. They are added before the launch.
  for (int i = 1; i < kRows; ++i)
    OtherPlayer(game, "Chef number " + std::to_string(i),
                {.day = i, .teamName = "Sushi Squad", .teamLogo = std::to_string(i % 12)});
  game.LaunchToMenu(50);
  game.OpenPage(PanelType::LeaderboardPanel);
  game.Tap("LeaderboardPanel/PlayersTab");
  // The rows must have arrived before timing starts.
  game.WaitUntil([&] { return game.Shows("Chef number 99"); }, "the rows");
  return [](int frame) {
    // The finger drags for steps 0 to 9, lets go at step 10 and leaves the list to glide until
    // step 39.
    const int step = frame % kFramesPerFling;
    // Changes sign after six flings: 1 for frames 0 to 239, -1 for 240 to 479.
    const float direction = frame / kFramesPerFling / kFlingsEachWay % 2 ? -1 : 1;
    // With direction 1 the finger goes from y 650 at step 0 to 1350 at step 10; with -1 it goes
    // back.
    const Vec2 finger(540, 1000 + direction * 70 * float(step - kFlingFrames / 2));
    if (step == 0)
      Input::Get().Press(0, finger);
    else if (step < kFlingFrames)
      Input::Get().Move(0, finger);
    else if (step == kFlingFrames)
      Input::Get().Release(0, finger);
  };
}

}  // namespace

std::span<const BenchScene> BenchScenes() {
  // Static, so the span stays valid after the return.
  static constexpr BenchScene kScenes[] = {{"full_board", FullBoard},
                                           {"offline_board", OfflineBoard},
                                           {"home", Home},
                                           {"leaderboard", Leaderboard}};
  return kScenes;
}

}  // namespace Vorne::Testing

/*
 * Checks how coroutines and events behave when something goes away under them: a view destroyed or
 * switched off, an error that nobody takes, a cancellation, a quit. The tests step or wait through
 * the harness between their actions, which separates what happens at once from what needs a frame.
 * Routines of a view report into a Model, which outlives the view.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/waits.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

struct Model {
  int coins = 0;
  bool touchedView = false;
  int frames = 0;
};

struct View : Component {
  Task<> Collect(Task<int> reply, Model* model) {
    const int coins = co_await reply;
    // This runs even when the view was destroyed during the wait, and still reads bonus from it,
    // so the component has to stay in memory while the routine is pending.
    model->coins = coins + bonus;
    model->touchedView = IsAlive();
  }

  Task<> CountFrames(Model* model) {
    // Counts a frame only after awaiting it, and has no end of its own.
    for (;; ++model->frames) co_await NextFrame();
  }

  int bonus = 1;
};

Task<int> FailAfter(double seconds) {
  co_await Delay(seconds);
  throw InvalidOperationException("boom");
}

TEST(Task, ResumesSafelyAfterItsViewWasDestroyed) {
  EngineHarness harness;
  Model model;
  TaskCompletionSource<int> reply;
  const Handle view = World::Get().Scene().CreateChild("View").Add<View>();
  view->Collect(reply.GetTask(), &model);
  view->Object().Destroy();
  harness.StepFrames(2);

  // The copy in the lambda completes the same task. The thread is joined before the check, so
  // coins still being 0 is not a matter of timing.
  std::thread([reply] { reply.SetResult(41); }).join();
  EXPECT_EQ(model.coins, 0) << "continuations belong on the main thread";
  harness.Step();
  EXPECT_EQ(model.coins, 42);
  EXPECT_FALSE(model.touchedView);
  EXPECT_FALSE(view);
  EXPECT_THROW(view->Object(), StaleHandleException);
}

TEST(Task, AFrameRoutineEndsQuietlyWhenItsObjectIsSwitchedOff) {
  EngineHarness harness;
  Model model;
  SceneObject& object = World::Get().Scene().CreateChild("View");
  object.Add<View>().CountFrames(&model);
  harness.StepFrames(3);
  object.SetActive(false);
  object.SetActive(true);
  harness.StepFrames(3);
  EXPECT_EQ(model.frames, 3);
  EXPECT_TRUE(harness.log.TakeUnhandled().empty());
}

TEST(Task, OnlyAnErrorThatNobodyAwaitsIsLogged) {
  EngineHarness harness;
  EXPECT_THROW(harness.Await(WhenAll<int>({FailAfter(1), FailAfter(2)})), InvalidOperationException);
  EXPECT_TRUE(harness.log.TakeUnhandled().empty());
  // Thrown away unawaited, so its error reaches the log; the two above had an awaiter.
  FailAfter(1);
  harness.Wait(1.1);
  EXPECT_EQ(harness.log.TakeUnhandled(),
            std::vector<std::string>{"Unhandled InvalidOperationException: boom"});
}

TEST(Task, DelaysAndRepeatsStopWhenCancelled) {
  EngineHarness harness;
  const Cancellation cancellation;
  int ticks = 0;
  const Task<> slow = Delay(100, cancellation);
  // Ticks fall at 0, 1 and 2 seconds, before the delay of 2.5 wins as index 1. The two seconds
  // after the cancellation must add none.
  Repeat(
      0, 1, [&] { ++ticks; }, cancellation);
  EXPECT_EQ(harness.Await(WhenAny(slow, Delay(2.5))), 1);
  cancellation.Cancel();
  harness.Wait(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_THROW(slow.Result(), OperationCanceledException);
}

TEST(Task, QuitWaitsForHeldWritesButNotForever) {
  EngineHarness harness;
  const Task<> quick = Delay(1), endless = Delay(60);
  Engine::Get().HoldQuitFor(quick);
  Engine::Get().HoldQuitFor(endless);
  // Waits out the hold of one second, but returns with the one of 60 unfinished.
  harness.QuitEngine();
  EXPECT_TRUE(quick.IsDone());
  EXPECT_FALSE(endless.IsDone());
}

TEST(Event, SkipsAHandlerThatAnEarlierOneRemoved) {
  Event<> event;
  std::string calls;
  Subscription second;
  // Removes the next handler and adds another in the middle of a Raise: neither may run in that
  // round, which leaves "a".
  event.Add([&] {
    calls += "a";
    second.Reset();
    event.Add([&] { calls += "late"; });
  });
  second = event.Subscribe([&] { calls += "b"; });
  event.Raise();
  EXPECT_EQ(calls, "a");
}

}  // namespace

}  // namespace Vorne::Testing

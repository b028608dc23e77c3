/*
 * Checks how Timer words the time left and which events it raises, with OnUpdate called by hand so
 * that no real clock is involved.
 */
#include "frame/startup/timer.h"

#include <gtest/gtest.h>

namespace Vorne::Client {

namespace {

TEST(Timer, ShowsItsTwoOrThreeLargestUnitsAndCutsTheRest) {
  // Units are cut, not rounded: the last case is 1 day, 2 hours, 5 minutes and 59 seconds and
  // shows 05m. Negative time shows as zero.
  const std::pair<double, const char*> cases[] = {{-5, "0m 00s"},    {59.9, "0m 59s"},
                                                  {60, "1m 00s"},    {3599, "59m 59s"},
                                                  {3700, "01h 01m"}, {86400 + 7200 + 359, "1d 02h 05m"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Timer("t", seconds).FormattedTime(), text);
}

TEST(Timer, RunsOnlyWhileStartedAndFinishesOnce) {
  Timer timer("t", 10);
  std::string heard;
  timer.OnTimerStarted.Add([&] { heard += "start, "; });
  timer.OnTimerPaused.Add([&] { heard += "pause, "; });
  timer.OnTimerStopped.Add([&] { heard += "stop, "; });
  timer.OnTimerFinished.Add([&] { heard += "finish, "; });
  timer.OnDisplayTimer.Add([&](double, double, const std::string& left) { heard += left + ", "; });

  timer.OnUpdate(1);
  timer.Stop();
  timer.Start();
  timer.OnUpdate(4);
  // Starting a running timer raises nothing.
  timer.Start();
  timer.Pause();
  timer.OnUpdate(4);
  // Starting after a pause begins again from the full duration, so the next second leaves 9, not
  // 5.
  timer.Start();
  timer.OnUpdate(1);
  timer.OnUpdate(11);
  timer.OnUpdate(1);
  timer.Stop();
  EXPECT_EQ(heard, "start, 0m 06s, pause, start, 0m 09s, 0m 00s, finish, ");
  // Time past the end still counts: 1 + 11 seconds of 10 is 1.2.
  EXPECT_DOUBLE_EQ(timer.ScaledTime(), 1.2);

  heard.clear();
  // Restart raises no start event; this constant keeps the duration of 10.
  timer.Restart(Timer::kSameDuration);
  timer.OnUpdate(2);
  timer.Restart(90);
  timer.OnUpdate(30);
  timer.Stop();
  EXPECT_EQ(heard, "0m 08s, 1m 00s, stop, ");
}

}  // namespace

}  // namespace Vorne::Client

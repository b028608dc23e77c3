/*
 * Runs the real desktop game on an empty temporary profile and times how long it takes to become
 * playable. A coroutine watches the scene while Play runs, notes the time and ends the game with
 * SIGTERM, after which the result is read.
 */
#include "start_up.h"

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <sstream>

#include "app/desktop_game.h"
#include "platform/core/files.h"
#include "platform/core/waits.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "support/temp_directory.h"

namespace Vorne::Testing {

namespace {

// The kernel counts in ticks of 10 ms, and includes the time that the loader took.
double MsSinceProcessStart() {
  constexpr int kFieldsBeforeStartTime = 19;
  const std::string status = ReadFile("/proc/self/stat").value();
  // The program's name stands in parentheses and may hold spaces or parentheses itself, so fields
  // are counted from the last one.
  std::istringstream fields(status.substr(status.rfind(')') + 1));
  std::string field;
  for (int i = 0; i <= kFieldsBeforeStartTime; ++i) fields >> field;
  timespec now;
  // The start time is counted from boot, so the same clock is needed here.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return 1e3 *
         (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - std::stod(field) / double(sysconf(_SC_CLK_TCK)));
}

bool TutorialInvitesATouch() {
  const SceneObject* step = World::Get().Root().Find("FtueStep1");
  return step && step->Get<CanvasGroup>()->alpha >= 1;
}

Task<double> QuitOncePlayable() {
  constexpr double kPatienceSeconds = 60;
  while (!TutorialInvitesATouch() && Clock::Get().Seconds() < kPatienceSeconds) co_await Yield();
  // Read before the signal, so that shutting down is not counted. The signal is raised after a
  // timeout too, or Play would go on.
  const double milliseconds = MsSinceProcessStart();
  std::raise(SIGTERM);
  if (!TutorialInvitesATouch()) throw Exception("the first day never became playable");
  co_return milliseconds;
}

}  // namespace

double MeasureStartUpMs() {
  const TempDirectory profile;
  Client::DesktopGame game({.profileDirectory = profile.Path(), .window = {.offscreen = true}});
  const Task<double> playable = QuitOncePlayable();
  game.Play();
  return playable.Result();
}

}  // namespace Vorne::Testing

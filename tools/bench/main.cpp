// Times the real game at 480 x 960, unthrottled, with each frame's drawing finished.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "platform/core/command_line.h"
#include "platform/core/json.h"
#include "platform/render/renderer.h"
#include "scenes.h"
#include "start_up.h"

using namespace Vorne;
using namespace Vorne::Testing;

namespace {

// Frames that are stirred and drawn but not sampled. With 900 timed frames the stir function is
// called with 0 to 929, and samples start at frame 30.
constexpr int kWarmUpFrames = 30;

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
double Rounded(double value) { return std::round(value * 100) / 100; }

// Sorts its own copy. The rank is rounded down: for 900 samples, percent 99 reads index 899 * 99 /
// 100 = 890. An empty list would wrap size() - 1, so it needs a sample, which the minimum of 1 for
// --frames gives it.
double Percentile(std::vector<double> samples, size_t percent) {
  std::sort(samples.begin(), samples.end());
  return Rounded(samples[(samples.size() - 1) * percent / 100]);
}

Json Measure(const BenchScene& scene, int frames, int replyDelayMs) {
  GameHarness game({.engine = {.window = Window::Def{.offscreen = true}}});
  Json figures = Json::object();
  const BenchScene::Stir stir = scene.enter(game, figures);
  // Added after the scene is entered, so that launching and filling the scene are not slowed by
  // it.
  game.transport->latencySeconds += replyDelayMs / 1e3;

  std::vector<double> logicMs, frameMs;
  for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
    stir(frame);
    // Game time moves by the same fixed step however long the frame really takes.
    game.clock.Advance(GameHarness::kFrameSeconds);
    const double start = NowMs();
    game.engine->Simulate(GameHarness::kFrameSeconds);
    const double simulated = NowMs();
    game.engine->FinishFrame(true);
    Renderer::Get().Finish();
    if (frame < kWarmUpFrames) continue;
    logicMs.push_back(simulated - start);
    // Counted from before Simulate, so the frame's figure includes the logic time.
    frameMs.push_back(NowMs() - start);
  }
  // A logged error that nobody expected fails the run instead of giving figures.
  for (const std::string& error : game.log.TakeUnhandled()) throw HarnessException(error);
  figures.update({{"logic_ms_p99", Percentile(logicMs, 99)},
                  {"frame_ms_p50", Percentile(frameMs, 50)},
                  {"frame_ms_p99", Percentile(frameMs, 99)}});
  return figures;
}

// Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so it is read after the
// last scene and belongs to no single one.
double PeakMemoryMb() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 900, replyDelayMs = 0;
  CommandLine commandLine("bench", "time start-up and four busy scenes; the last line is JSON");
  commandLine.AddInteger("--frames", "the frames to time in each scene (900)", frames, 1, 1'000'000);
  commandLine.AddInteger("--reply-delay", "milliseconds by which replies are held up in the scenes (0)",
                         replyDelayMs, 0, 9000);
  commandLine.Parse(argc, argv);

  return commandLine.Run([&] {
    // Start-up comes first, because its time counts from the start of the process.
    Json result{{"start_ms", std::round(MeasureStartUpMs())}, {"peak_rss_mb", 0}};
    for (const BenchScene& scene : BenchScenes()) result[scene.name] = Measure(scene, frames, replyDelayMs);
    result["peak_rss_mb"] = Rounded(PeakMemoryMb());
    fmt::print("{}\n", ToJsonText(result));
    return 0;
  });
}

/*
 * Counts the frames that pass in each sampling interval and keeps the rate, and on request its
 * running mean, in storage shared through the world.
 */
#include "frame/startup/vorne_fps.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

namespace {

struct FrameRate {
  int last = 0;
  float average = 0;
  int samples = 0;
  bool averaging = false;
};

FrameRate& Figures() { return World::Get().Shared<FrameRate>(); }

}  // namespace

int VorneFPS::FPS() { return Figures().last; }
float VorneFPS::CurrentAvgFPS() { return Figures().average; }
bool VorneFPS::StartAverageCalc() { return Figures().averaging; }
// Keeps the last measurement, while the average and the sample count go back to zero.
void VorneFPS::StartAvgCalculations(bool start) { Figures() = {.last = FPS(), .averaging = start}; }

Task<> VorneFPS::Sample() {
  for (;;) {
    const int64_t firstFrame = World::Get().FrameCount();
    const double start = Clock::Get().Seconds();
    co_await WaitSeconds(samplingSeconds);
    FrameRate& rate = Figures();
    // Divides by the time that really passed, since the wait can overrun: 30 frames in 0.5 seconds
    // give 60.
    rate.last = int(
        std::nearbyint(double(World::Get().FrameCount() - firstFrame) / (Clock::Get().Seconds() - start)));
    // A running mean without a stored sum: 60 and then 30 give 60, then 60 + (30 - 60) / 2 = 45.
    if (rate.averaging) rate.average += (float(rate.last) - rate.average) / float(++rate.samples);
  }
}

}  // namespace Vorne::Client

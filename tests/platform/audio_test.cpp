/*
 * Plays a looped sine through a mixer group and measures the peak of the captured loopback mix at
 * three settings of the group's level.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

TEST(Audio, AGroupsLevelReachesTheMix) {
  EngineHarness harness({.engine = {.audio = AudioOutput::Kind::Loopback}});
  const auto hum = [](std::span<float> samples) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(float(i) * 2 * kPi / 100);
  };
  const auto mixer = std::make_shared<AudioMixer>();
  mixer->Expose("Level");
  AudioSource& source =
      World::Get().Scene().Add<AudioSource>(std::make_shared<AudioClip>(AudioClip{"hum", 1, hum}));
  source.group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{mixer, "Level"});
  source.loop = true;
  source.Play();
  // The level is in decibels: -6 dB is a factor of 10^(-6/20), about 0.5, so the peak of 0.5 falls
  // to 0.25; -80 dB leaves 0.00005, which passes for silence.
  for (const auto& [decibels, peak] : {std::pair(0.f, 0.5f), {-6.f, 0.25f}, {-80.f, 0.f}}) {
    mixer->SetFloat("Level", decibels);
    AudioOutput::Get().Capture(0.1f);
    const auto mix = AudioOutput::Get().Capture(1);
    EXPECT_NEAR(*std::max_element(mix.begin(), mix.end()), peak, 0.01f) << decibels;
  }
}

}  // namespace

}  // namespace Vorne::Testing

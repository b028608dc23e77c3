/*
 * Measures generated sound as arrays of samples. Music and the crowded mix play through sources in
 * the world's scene and are read back from the loopback output, while effects are synthesized
 * straight into a buffer, untouched by volume or mixing. Peak and Sharpness reduce either kind to
 * one number that is held against a limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/sounds/sound_clips.h"
#include "platform/audio/audio_source.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

using namespace Client::Sounds;

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The sharpest corner of the wave. A click is a corner far sharper than those around it.
float Sharpness(std::span<const float> samples) {
  // The second difference is zero along a straight line: 0, 0.1, 0.2 gives 0, but 0, 0.1, 0 gives
  // 0.2. Fewer than three samples give 0.
  float sharpest = 0;
  for (size_t i = 2; i < samples.size(); ++i)
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
  return sharpest;
}

class Sounds : public testing::Test {
 protected:
  AudioSource& Play(AudioClipRef clip, bool loop = false) {
    AudioSource& source = World::Get().Scene().Add<AudioSource>(std::move(clip));
    source.loop = loop;
    source.Play();
    return source;
  }

  static std::vector<float> Hear(float seconds) { return AudioOutput::Get().Capture(seconds); }

  EngineHarness harness{{.engine = {.audio = AudioOutput::Kind::Loopback}}};
};

TEST_F(Sounds, MusicStaysSoftAndLoopsWithoutASeam) {
  for (const AudioClipRef& clip : {LobbyMusic(), GamePlayMusic()}) {
    SCOPED_TRACE(clip->name);
    EXPECT_GE(clip->seconds, 30);
    AudioSource& source = Play(clip, true);
    // One second more than the clip, so that the capture includes the jump back to its start.
    const std::vector<float> mix = Hear(clip->seconds + 1);
    // Left looping, the first track would sound through the capture of the second.
    source.Stop();
    EXPECT_LT(Peak(mix), 0.2f);

    const auto seam = size_t(std::lround(double(clip->seconds) * kSampleRate));
    // Ends ten samples before the seam, where the window checked below begins, so a click at the
    // seam cannot raise its own limit.
    const std::span<const float> before = std::span(mix).subspan(seam - 500, 490);
    EXPECT_GT(Peak(before), 0.002f) << "the music should ring on into its next round";
    EXPECT_LT(Sharpness(std::span(mix).subspan(seam - 10, 20)), 2 * Sharpness(before));
  }
}

TEST_F(Sounds, EachEffectIsItsOwnAndBeginsAndEndsSoftly) {
  std::vector<std::vector<float>> heard;
  for (const auto effect :
       {UIButtonClickSFX, UIPopupShownSFX, RefillSpawnerSFX, SpendCoinsSFX, TeamMessageReceivedSFX,
        TeamMessageSentSFX, TeamJoinRequestReceivedSFX, TeamJoinRequestDeniedSFX, AreaFullToSpawnSFX,
        OrderReadySFX, OrderSentSFX, ComboTimerSFX, ItemSpawnSFX_1, ItemSpawnSFX_2, ItemSpawnSFX_3,
        ItemMergeSFX_1, ItemMergeSFX_2, ItemMergeSFX_3}) {
    const AudioClipRef clip = effect();
    SCOPED_TRACE(clip->name);
    std::vector<float> samples(size_t(clip->seconds * kSampleRate));
    clip->synthesize(samples);
    EXPECT_GT(Peak(samples), 0.25f) << "it should stand out from the music";
    EXPECT_LT(Peak(samples), 0.5f);
    EXPECT_LT(Peak(std::span(samples).first(8)), 0.02f);
    EXPECT_LT(Peak(std::span(samples).last(100)), 0.002f);
    // Compares whole buffers, so two effects count as the same only if every sample and the length
    // agree.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), samples), 0);
    heard.push_back(std::move(samples));
  }
}

TEST_F(Sounds, TheBusiestMomentOfADayDoesNotClip) {
  // The sound table plays nothing louder than this.
  constexpr float kVolume = 0.79f;
  for (const auto sound : {GamePlayMusic, ComboTimerSFX, UIButtonClickSFX, OrderSentSFX, OrderReadySFX,
                           ItemMergeSFX_3, ItemSpawnSFX_1})
    Play(sound()).volume = kVolume;
  const float peak = Peak(Hear(2));
  // The lower limit proves that the sources were really heard together; full scale is 1, where
  // clipping would begin.
  EXPECT_GT(peak, 0.4f);
  EXPECT_LT(peak, 1);
}

}  // namespace

}  // namespace Vorne::Testing

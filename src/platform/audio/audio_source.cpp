/*
 * Playing is judged from the clock: Play notes the start, and IsPlaying works out from it whether
 * the clip's length has passed. The audio output is only told of starts and stops.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio_output.h"
#include "platform/core/clock.h"

namespace Vorne {

AudioSource::AudioSource(AudioClipRef playedClip) : clip(std::move(playedClip)) {
  AudioOutput::Get().Prepare(clip);
}

void AudioSource::Play() {
  startedAt_ = Clock::Get().Seconds();
  AudioOutput::Get().Start(*this);
}

void AudioSource::Stop() {
  startedAt_ = -1;
  AudioOutput::Get().Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return startedAt_ >= 0 && (loop || (Clock::Get().Seconds() - startedAt_) * pitch < clip->seconds);
}

float AudioSource::Gain() const {
  const float decibels = group ? group->mixer->GetFloat(group->parameter) : 0;
  // -80 dB and below is silence; -20 dB gives a tenth of the volume.
  return decibels <= -80 ? 0 : volume * std::pow(10.f, decibels / 20);
}

}  // namespace Vorne

#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Vorne {

// Plays one clip. Its state follows the clock, so it behaves the same with and without a sound device.
class AudioSource final : public Component {
 public:
  explicit AudioSource(AudioClipRef playedClip);

  const AudioClipRef clip;
  AudioMixerGroupRef group;
  float volume = 1, pitch = 1;
  bool loop = false;

  // From the start, also when it is already playing.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // Its volume times its group's level.
  float Gain() const;

 private:
  void OnDisable() override { Stop(); }

  double startedAt_ = -1;
};

}  // namespace Vorne

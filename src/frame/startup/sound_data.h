#pragma once

#include <vector>

#include "frame/startup/sound_type.h"
#include "platform/audio/audio_source.h"

namespace Vorne::Client {

// One entry of the sound table.
struct SoundData {
  SoundType soundType = SoundType::LobbyMusic;
  AudioClipRef clip = {};
  // Each variance is the width of a random spread, as a fraction of its base.
  float volume = 0.75f, volumeVariance = 0.1f;
  float pitch = 1, pitchVariance = 0.1f;
  bool loop = false;
  // The music group makes the entry a music track.
  AudioMixerGroupRef mixerGroup = {};
  // Made by the audio service.
  Handle<AudioSource> source = {};
};

struct SoundInfo {
  std::vector<SoundData> soundData;
  AudioMixerGroupRef musicGroup, sfxGroup;
};

}  // namespace Vorne::Client

/*
 * Gives each entry of the sound table its own audio source and plays them by type. SetUp must hand
 * over the table and the logger before InitializeAsync builds the sources. Switching sound or
 * music off lowers a mixer group's level and stops no source, while vibration is checked against
 * the saved setting at each call.
 */
#include "frame/startup/audio_system.h"

#include <algorithm>

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "kit/systems/logger.h"
#include "platform/core/random.h"

namespace Vorne::Client {

namespace {

// 0 decibels leaves the level unchanged, and -80 scales the amplitude by 0.0001, which is as good
// as silent.
constexpr float kOnDecibels = 0, kOffDecibels = -80;

const SavedSettings& Settings() { return GameCoordinator::Instance().resourcesSystem->SavedSettingsData(); }

// The variance is the full width of the spread: a base of 1 with a variance of 0.2 gives 0.9 to
// 1.1.
float Vary(float base, float variance) {
  return base * (1 + Random::Get().Range(-variance / 2, variance / 2));
}

}  // namespace

void AudioSystem::SetUp(SoundInfo soundInfo, std::shared_ptr<Roz::ILogger> logger) {
  sounds_ = std::move(soundInfo);
  logger_ = std::move(logger);
}

Task<> AudioSystem::InitializeAsync() {
  // A second run would add another source for each sound.
  if (initialized_) return {};
  Sdk::Haptics::Get().Initialize();
  for (SoundData& sound : sounds_.soundData) {
    sound.source = Object().Add<AudioSource>(sound.clip);
    sound.source->loop = sound.loop;
    sound.source->group = sound.mixerGroup;
  }
  ToggleMusicAudioMixer(Settings().isMusicOn);
  ToggleSFXAudioMixer(Settings().isSoundOn);
  initialized_ = true;
  return {};
}

Task<> AudioSystem::PauseAsync() {
  Sdk::Haptics::Get().SetFocus(false);
  return {};
}

Task<> AudioSystem::ResumeAsync() {
  Sdk::Haptics::Get().SetFocus(true);
  return {};
}

const SoundData* AudioSystem::Find(SoundType type) const {
  const auto sound = std::ranges::find(sounds_.soundData, type, &SoundData::soundType);
  // An entry that has no source yet gives null without a log; only a type missing from the table
  // is logged.
  if (sound != sounds_.soundData.end()) return sound->source ? &*sound : nullptr;
  logger_->Error(std::string("Sound: ") + NameOf(type) + " not found!");
  return nullptr;
}

AudioSource* AudioSystem::Play(SoundType type) {
  const SoundData* sound = Find(type);
  if (!sound) return nullptr;
  AudioSource& source = *sound->source;
  // Only music replaces what is playing. Asking for the current track again stops it and starts it
  // anew.
  if (sound->mixerGroup == sounds_.musicGroup) {
    if (playingMusic_) playingMusic_->Stop();
    playingMusic_ = source;
  }
  source.volume = Vary(sound->volume, sound->volumeVariance);
  source.pitch = Vary(sound->pitch, sound->pitchVariance);
  source.Play();
  return &source;
}

void AudioSystem::Stop(SoundType type) {
  if (const SoundData* sound = Find(type)) sound->source->Stop();
}

void AudioSystem::Vibrate(Sdk::HapticPreset preset) {
  if (Settings().isVibrationOn) Sdk::Haptics::Get().Play(preset);
}

void AudioSystem::Vibrate() {
  if (Settings().isVibrationOn) Sdk::Haptics::Get().Vibrate();
}

void AudioSystem::ToggleMusicAudioMixer(bool state) { SetLevel(sounds_.musicGroup, kMusicVolume, state); }
void AudioSystem::ToggleSFXAudioMixer(bool state) { SetLevel(sounds_.sfxGroup, kSfxVolume, state); }

void AudioSystem::SetLevel(const AudioMixerGroupRef& group, const char* parameter, bool on) {
  try {
    // The throw lands in the catch below, so a missing group ends as a logged error and the caller
    // carries on.
    if (!group) throw ArgumentNullException("group");
    group->mixer->SetFloat(parameter, on ? kOnDecibels : kOffDecibels);
  } catch (const std::exception& error) {
    logger_->ErrorFormat("Couldn't toggle sounds, {0}", Describe(error));
  }
}

}  // namespace Vorne::Client

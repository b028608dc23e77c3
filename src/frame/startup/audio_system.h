#pragma once

#include "frame/startup/sound_data.h"
#include "kit/systems/roles.h"
#include "platform/sdk/haptics.h"

namespace Vorne::Client {

// Plays the sound table, one music track at a time, and the haptics.
class AudioSystem final : public Component,
                          public Roz::IInitializeSystem,
                          public Roz::IApplicationPauseSystem {
 public:
  // The mixer's exposed levels.
  static constexpr const char* kMusicVolume = "MusicVol";
  static constexpr const char* kSfxVolume = "SFXVol";

  void SetUp(SoundInfo soundInfo, std::shared_ptr<Roz::ILogger> logger);

  std::string Name() const override { return "AudioSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger&, const std::exception_ptr&) override {}
  Task<> PauseAsync() override;
  Task<> ResumeAsync() override;

  // Null when the table has no such sound.
  AudioSource* Play(SoundType type);
  void Stop(SoundType type);

  // Both do nothing while the player has vibration off.
  void Vibrate(Sdk::HapticPreset preset);
  void Vibrate();

  void ToggleMusicAudioMixer(bool state);
  void ToggleSFXAudioMixer(bool state);

 private:
  const SoundData* Find(SoundType type) const;
  void SetLevel(const AudioMixerGroupRef& group, const char* parameter, bool on);

  SoundInfo sounds_;
  std::shared_ptr<Roz::ILogger> logger_;
  Handle<AudioSource> playingMusic_;
  bool initialized_ = false;
};

}  // namespace Vorne::Client

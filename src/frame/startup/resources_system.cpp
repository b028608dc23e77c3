/*
 * Gathers what the device and the build already hold: the device id, the configuration resource
 * and the three switches. InitializeAsync runs the loads in order and sets initialized_ last, so a
 * throw on the way leaves it unset and a later call runs them again. ToggleSettings changes a
 * switch in memory, passes the change on and writes all three back to the preferences.
 */
#include "frame/startup/resources_system.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "kit/systems/custom_logger.h"
#include "platform/core/json.h"
#include "platform/device/preferences.h"
#include "platform/device/profile.h"
#include "platform/scene/resources.h"

namespace Vorne::Client {

Task<> ResourcesSystem::InitializeAsync() {
  if (initialized_) co_return;
  // Comes before the first await, so the id is set even if the resource turns out to be missing.
  LoadDeviceId();
  const auto* resource = co_await Resources::Get().LoadAsync<ResourceSystemData>(ResourceSystemData::kPath);
  if (!resource) throw InvalidOperationException("The configuration resource is missing.");
  resource_ = *resource;
  mergeData_ = MergeEditorData::FromJson(resource_.jsonMergeData);
  LoadSettings();
  initialized_ = true;
}

// An id in memory wins, then the stored one, then the device's own, which is stored so that the
// next start finds it. A stored text of blanks counts as none.
void ResourcesSystem::LoadDeviceId() {
  if (!deviceId_.empty()) return;
  deviceId_ = Preferences::Get().GetString(Constants::PP_KEY_DEVICE_ID);
  if (!Trim(deviceId_).empty()) return;
  deviceId_ = Profile::Get().DeviceId();
  Preferences::Get().SetString(Constants::PP_KEY_DEVICE_ID, deviceId_);
}

void ResourcesSystem::LoadSettings() {
  const Json saved =
      TryParseJson(Preferences::Get().GetString(Constants::PP_KEY_SETTINGS_PREFIX)).value_or(Json());
  // Whatever cannot be read as "off" is on.
  const auto isOn = [&](const char* key) { return !saved.contains(key) || saved[key] != false; };
  settings_ = {isOn("isSoundOn"), isOn("isMusicOn"), isOn("isVibrationOn")};
}

void ResourcesSystem::SaveSettings() const {
  const Json saved = {{"isSoundOn", settings_.isSoundOn},
                      {"isMusicOn", settings_.isMusicOn},
                      {"isVibrationOn", settings_.isVibrationOn}};
  Preferences::Get().SetString(Constants::PP_KEY_SETTINGS_PREFIX, ToJsonText(saved));
}

void ResourcesSystem::ToggleSettings(SettingsToggleButtonType type) {
  // Returns the new value, so the mixer is given the state after the flip: a switch that was on
  // passes false.
  const auto flip = [](bool& isOn) { return isOn = !isOn; };
  const auto& audio = GameCoordinator::Instance().audioSystem;
  switch (type) {
    case SettingsToggleButtonType::Sound: audio->ToggleSFXAudioMixer(flip(settings_.isSoundOn)); break;
    case SettingsToggleButtonType::Music: audio->ToggleMusicAudioMixer(flip(settings_.isMusicOn)); break;
    case SettingsToggleButtonType::Vibration: flip(settings_.isVibrationOn); break;
  }
  // Handlers already find the new value in settings_; the preferences are written after they have
  // run.
  CustomEvents::Get().OnSettingsChanged.Raise();
  SaveSettings();
}

Task<> ResourcesSystem::LoadTemplateFromResources(std::string path,
                                                  std::function<void(const Template&)> onCompleted) {
  const Template* found = co_await Resources::Get().LoadAsync<Template>(path);
  if (!found)
    GameCoordinator::Instance().logger->Error("Gameobject can't find on path: " + path);
  else if (onCompleted)
    onCompleted(*found);
}

}  // namespace Vorne::Client

#pragma once

#include "frame/startup/merge_editor_data.h"
#include "frame/startup/resource_system_data.h"
#include "kit/systems/roles.h"
#include "platform/scene/scene_object.h"

namespace Vorne::Client {

enum class SettingsToggleButtonType { Sound, Music, Vibration };

// The player's switches, kept on the device.
struct SavedSettings {
  bool isSoundOn = true, isMusicOn = true, isVibrationOn = true;
};

// What the game knows before it talks to anyone: the device id, the built-in configuration and the settings.
class ResourcesSystem final : public Roz::IInitializeSystem,
                              public std::enable_shared_from_this<ResourcesSystem> {
 public:
  std::string Name() const override { return "ResourcesSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger&, const std::exception_ptr&) override {}

  const std::string& DeviceId() const { return deviceId_; }
  const MergeEditorData& MergeData() const { return mergeData_; }
  const ServiceSettings& Services() const { return resource_.services; }
  const SavedSettings& SavedSettingsData() const { return settings_; }

  // Flips the switch, tells the mixer and the listeners, and saves.
  void ToggleSettings(SettingsToggleButtonType type);
  void SaveSettings() const;

  SoundInfo GetSoundInfo() const { return {resource_.sounds, resource_.musicGroup, resource_.sfxGroup}; }
  const SpriteAtlas& GetIconsAtlas() const { return resource_.iconsAtlas; }
  const SpriteAtlas& GetTeamLogosAtlas() const { return resource_.teamsLogosAtlas; }

  // Calls back a frame later, whatever has become of the caller; logs instead if there is no such template.
  Task<> LoadTemplateFromResources(std::string path, std::function<void(const Template&)> onCompleted);

 private:
  void LoadDeviceId();
  void LoadSettings();

  bool initialized_ = false;
  std::string deviceId_;
  ResourceSystemData resource_;
  MergeEditorData mergeData_;
  SavedSettings settings_;
};

}  // namespace Vorne::Client

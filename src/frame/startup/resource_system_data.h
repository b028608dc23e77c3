#pragma once

#include "frame/startup/sound_data.h"
#include "platform/render/sprite.h"

namespace Vorne::Client {

// How the makers' accounts with outside services are named, and where players reach the makers.
struct ServiceSettings {
  std::string analyticsAppToken, analyticsHashKey, analyticsApiUrl, analyticsEventsUrl;
  std::string attributionAppToken;
  std::string supportAddress;
  // Without a trailing slash.
  std::string webSiteUrl;
};

// The built-in configuration resource.
struct ResourceSystemData {
  static constexpr const char* kPath = "ResourceSystemData";

  // A MergeEditorData.
  std::string jsonMergeData;
  SpriteAtlas iconsAtlas, teamsLogosAtlas;
  std::vector<SoundData> sounds;
  AudioMixerGroupRef musicGroup, sfxGroup;
  ServiceSettings services;
};

}  // namespace Vorne::Client

/*
 * Assembles the client's start-up configuration as one ResourceSystemData record and files it in
 * Resources under ResourceSystemData::kPath. RegisterConfiguration joins constants, the icon and
 * logo atlases and a sound table into that record. ConfigureBackend later reads the record back,
 * edits the JSON text inside it and registers the result under the same path. Registration
 * therefore has to come first, because the second function dereferences what Find returns.
 */
#include "content/startup/configuration.h"

#include "content/models/item_models.h"
#include "content/sounds/sound_clips.h"
#include "content/theme/art.h"
#include "frame/startup/audio_system.h"
#include "frame/startup/resource_system_data.h"
#include "platform/core/json.h"
#include "platform/scene/resources.h"

namespace Vorne::Client {

namespace {

// Every host, key and id in this file is a placeholder of the right form.
constexpr const char* kMergeData = R"({
  "activeEnvironment": 1,
  "production": {
    "port": 443,
    "host": "backend.example.com",
    "key": "Placeh0lder0",
    "ironSourceAndroidId": "ads-android",
    "ironSourceiOSId": "ads-ios",
    "oneSignalAndroidId": "push-android",
    "oneSignaliOSId": "push-ios"
  },
  "clientVersion": "1.0.0",
  "buildNumber": 1,
  "privacyPolicyUrl": "https://www.example.com/pp",
  "termsOfServiceUrl": "https://www.example.com/tos"
})";

// Designated initialisers must follow the order in which ServiceSettings declares its fields, so a
// new entry goes in at its declared position. A field left out takes its default.
ServiceSettings Services() {
  return {.analyticsAppToken = "00000000-0000-4000-8000-000000000000",
          .analyticsHashKey = "0123456789ABCDEF01234",
          .analyticsApiUrl = "https://api.analytics.example.com",
          .analyticsEventsUrl = "https://events.analytics.example.com/plovaster",
          .attributionAppToken = "placeholder0",
          .supportAddress = "support@example.com",
          .webSiteUrl = "https://www.example.com"};
}

// Keys run from "0" to "11", and key "11" holds the drawing "team_logos/11". Art throws on an
// unknown name, so raising the count without adding the drawings stops the whole registration.
SpriteAtlas TeamLogos() {
  constexpr int kCount = 12;
  SpriteAtlas logos;
  for (int i = 0; i < kCount; ++i) logos[std::to_string(i)] = Art("team_logos/" + std::to_string(i));
  return logos;
}

// The groups are stored in data before the table is built, because the row builders read
// data.musicGroup and data.sfxGroup at the moment they are called. Rows made earlier would carry
// whatever those fields held before.
void AddSounds(ResourceSystemData& data) {
  const auto mixer = std::make_shared<AudioMixer>();
  // Exposes the parameter on the shared mixer first, so that no group names a parameter its mixer
  // lacks.
  const auto group = [&](const char* parameter) {
    mixer->Expose(parameter);
    return std::make_shared<const AudioMixerGroup>(AudioMixerGroup{mixer, parameter});
  };
  data.musicGroup = group(AudioSystem::kMusicVolume);
  data.sfxGroup = group(AudioSystem::kSfxVolume);

  // Music states its zero variances and its loop flag, whereas effects leave volumeVariance and
  // loop to the SoundData defaults. Changing those defaults alters every effect but not the music.
  const auto music = [&](SoundType type, AudioClipRef clip) {
    return SoundData{.soundType = type,
                     .clip = clip,
                     .volumeVariance = 0,
                     .pitchVariance = 0,
                     .loop = true,
                     .mixerGroup = data.musicGroup};
  };
  // A narrow spread keeps an effect fresh without putting it out of tune with the music.
  const auto effect = [&](SoundType type, AudioClipRef clip) {
    return SoundData{.soundType = type, .clip = clip, .pitchVariance = 0.03f, .mixerGroup = data.sfxGroup};
  };
  data.sounds = {
      music(SoundType::LobbyMusic, Sounds::LobbyMusic()),
      music(SoundType::GamePlayMusic, Sounds::GamePlayMusic()),
      effect(SoundType::UIButtonClickSFX, Sounds::UIButtonClickSFX()),
      effect(SoundType::UIPopupShownSFX, Sounds::UIPopupShownSFX()),
      effect(SoundType::RefillSpawnerSFX, Sounds::RefillSpawnerSFX()),
      effect(SoundType::SpendCoinsSFX, Sounds::SpendCoinsSFX()),
      effect(SoundType::TeamMessageReceivedSFX, Sounds::TeamMessageReceivedSFX()),
      effect(SoundType::TeamMessageSentSFX, Sounds::TeamMessageSentSFX()),
      effect(SoundType::TeamJoinRequestReceivedSFX, Sounds::TeamJoinRequestReceivedSFX()),
      effect(SoundType::TeamJoinRequestDeniedSFX, Sounds::TeamJoinRequestDeniedSFX()),
      effect(SoundType::AreaFullToSpawnSFX, Sounds::AreaFullToSpawnSFX()),
      effect(SoundType::OrderReadySFX, Sounds::OrderReadySFX()),
      effect(SoundType::OrderSentSFX, Sounds::OrderSentSFX()),
      effect(SoundType::ComboTimerSFX, Sounds::ComboTimerSFX()),
      effect(SoundType::ItemSpawnSFX_1, Sounds::ItemSpawnSFX_1()),
      effect(SoundType::ItemSpawnSFX_2, Sounds::ItemSpawnSFX_2()),
      effect(SoundType::ItemSpawnSFX_3, Sounds::ItemSpawnSFX_3()),
      effect(SoundType::ItemMergeSFX_1, Sounds::ItemMergeSFX_1()),
      effect(SoundType::ItemMergeSFX_2, Sounds::ItemMergeSFX_2()),
      effect(SoundType::ItemMergeSFX_3, Sounds::ItemMergeSFX_3()),
  };
}

}  // namespace

void RegisterConfiguration() {
  ResourceSystemData data{.jsonMergeData = kMergeData,
                          .iconsAtlas = ItemIcons(),
                          .teamsLogosAtlas = TeamLogos(),
                          .services = Services()};
  // Has to run before the move below gives the record away.
  AddSounds(data);
  Resources::Get().Register<ResourceSystemData>(ResourceSystemData::kPath, std::move(data));
}

void ConfigureBackend(const Nakama::BackendAddress& address) {
  // Works on a copy of the whole record, so the atlases, sounds and service settings carry over
  // and just the JSON text changes.
  ResourceSystemData data = *Resources::Get().Find<ResourceSystemData>(ResourceSystemData::kPath);
  Json record = ParseJson(data.jsonMergeData);
  // update overwrites these three keys and keeps the others in the object. With port 8080, "port"
  // goes from 443 to 8080 while the ad and push ids stay.
  record["production"].update({{"host", address.host}, {"port", address.port}, {"key", address.key}});
  data.jsonMergeData = ToJsonText(record);
  Resources::Get().Register<ResourceSystemData>(ResourceSystemData::kPath, std::move(data));
}

}  // namespace Vorne::Client

/*
 * Fetches two sprite atlases once and answers lookups by id from those copies. InitializeAsync has
 * to run first: until it sets the flag, both sprite lookups log an error and return null. It
 * reaches the resources system through the coordinator, which must have built that system already.
 */
#include "frame/startup/data_system.h"

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "gameplay/day/game_play_data.h"
#include "kit/systems/custom_logger.h"

namespace Vorne::Client {

namespace {

Roz::CustomLogger& Logger() { return *GameCoordinator::Instance().logger; }

// Searches without inserting, so an unknown name leaves the atlas unchanged and comes back as null
// for the caller to test.
SpriteRef SpriteNamed(const SpriteAtlas& atlas, const std::string& name) {
  const auto sprite = atlas.find(name);
  return sprite == atlas.end() ? nullptr : sprite->second;
}

}  // namespace

Task<> DataSystem::InitializeAsync() {
  // A repeated call keeps the existing day data, so holders of gamePlayData go on sharing one
  // object.
  if (initialized_) return {};
  gamePlayData = std::make_shared<GamePlayData>();
  const ResourcesSystem& resources = *GameCoordinator::Instance().resourcesSystem;
  itemIcons_ = resources.GetIconsAtlas();
  teamLogos_ = resources.GetTeamLogosAtlas();
  initialized_ = true;
  return {};
}

// Needs InitializeAsync to have run, since gamePlayData is null before it.
Task<int> DataSystem::GetLevel() const { return gamePlayData->GetCurrentDayNumber(); }

SpriteRef DataSystem::GetItemIcon(const std::string& id) const {
  if (!initialized_) {
    Logger().Error("Trying to get Icons while the system isn't initialized yet!",
                   Roz::LogChannel::DataSystem);
    return nullptr;
  }
  const SpriteRef icon = SpriteNamed(itemIcons_, id);
  if (!icon) Logger().Error("Item icon not found:" + id);
  return icon;
}

SpriteRef DataSystem::GetTeamLogo(const std::string& id) const {
  if (!initialized_) {
    Logger().Error("Trying to get team logo while the system isn't initialized yet!",
                   Roz::LogChannel::DataSystem);
    return nullptr;
  }
  if (const SpriteRef logo = SpriteNamed(teamLogos_, id)) return logo;
  Logger().Info("Item icon not found, the id is: " + id + "\nFalling back to the default icon");
  // Still null when the atlas has no logo "0" either.
  return SpriteNamed(teamLogos_, "0");
}

}  // namespace Vorne::Client

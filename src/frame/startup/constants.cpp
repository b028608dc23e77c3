/*
 * Builds the regional leaderboard ids from the device's language and names the store.
 */
#include "frame/startup/constants.h"

#include "kit/adapters/utilities.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/device/host.h"
#include "platform/scene/world.h"

namespace Vorne::Client::Constants {

namespace {

struct Region {
  // Runs when a Region is made. Both ids read the same shared one, so they agree: the code "en"
  // gives user-region-en and team-region-en.
  std::string code =
      Roz::Utilities::Get2LetterISOCodeFromSystemLanguage(SystemLanguageOf(Host::Get().Language()));
};

}  // namespace

std::string USER_LEADERBOARD_REGION_ID() { return "user-region-" + World::Get().Shared<Region>().code; }
std::string TEAM_LEADERBOARD_REGION_ID() { return "team-region-" + World::Get().Shared<Region>().code; }

Roz::StoreType GetStoreType() { return Roz::StoreType::GooglePlay; }

}  // namespace Vorne::Client::Constants

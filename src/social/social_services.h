#pragma once

// The services that nearly every team and leaderboard view calls.

#include <optional>

#include "frame/startup/game_coordinator.h"
#include "frame/startup/sound_type.h"
#include "kit/backend/nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/render/sprite.h"

namespace Vorne::Client::Social {

inline GameCoordinator& Game() { return GameCoordinator::Instance(); }
inline Roz::TeamNakamaSystem& Teams() { return *Game().teamNakamaSystem; }
inline Roz::CustomLogger& Logger() { return *Game().logger; }
inline std::string PlayerId() { return Game().nakamaSystem->UserId(); }

// Nothing, with a warning logged, when it cannot be read.
Task<std::optional<int>> TryGetLevel();
// Reads the wallet again and tells the views that show it.
Task<> RefreshAndAnnounceWallet();
SpriteRef TeamLogo(const std::string& id);
void Play(SoundType sound);

}  // namespace Vorne::Client::Social

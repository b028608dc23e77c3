/*
 * Short calls into the systems that the game coordinator holds, looked up at each call rather than
 * kept.
 */
#include "social/social_services.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/data_system.h"
#include "frame/ui/custom_events.h"
#include "kit/backend/economy_nakama_system.h"

namespace Vorne::Client::Social {

Task<std::optional<int>> TryGetLevel() {
  // A failed read becomes an empty optional, so callers test the result instead of catching.
  try {
    co_return co_await Game().dataSystem->GetLevel();
  } catch (const std::exception& error) {
    Logger().Warn(Describe(error));
    co_return std::nullopt;
  }
}

Task<> RefreshAndAnnounceWallet() {
  co_await Game().economyNakamaSystem->RefreshWalletAsync();
  // Raised only after the refresh has finished; if that throws, no event goes out.
  CustomEvents::Get().WalletUpdated.Raise();
}

SpriteRef TeamLogo(const std::string& id) { return Game().dataSystem->GetTeamLogo(id); }

void Play(SoundType sound) { Game().audioSystem->Play(sound); }

}  // namespace Vorne::Client::Social

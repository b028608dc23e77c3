#pragma once

#include "kit/adapters/dive_system.h"
#include "kit/adapters/facebook_system.h"
#include "kit/adapters/firebase_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "kit/systems/systems.h"
#include "platform/backend/backend_address.h"
#include "platform/scene/component.h"

namespace Vorne::Samples {

// Shows how a game wires every service of the kit, and runs the container's three passes.
class RozObject final : public Component {
 public:
  RozObject(std::string scheme, Nakama::BackendAddress backend)
      : scheme_(std::move(scheme)), backend_(std::move(backend)) {}

  // Sends an analytics event, creates a team, and logs the player's team and the players' leaderboard. The
  // first error ends it and reaches the engine log, as it would in a game. The example's own rule refuses a
  // team to an account whose metadata is empty, as the local backend's always is.
  Task<> ButtonClickedExample();

 private:
  void Awake() override;
  void Start() override { Initialize(); }
  void OnApplicationPause(bool paused) override { systems_->PauseAsync(paused); }
  void OnApplicationQuit() override { systems_->ShutdownAsync(); }

  Task<> Initialize();
  Task<> LogTeam();
  Task<> LogLeaderboard();

  std::string scheme_;
  Nakama::BackendAddress backend_;
  Roz::LoggerRef logger_;
  std::shared_ptr<Roz::Systems> systems_;
  std::shared_ptr<Roz::FirebaseSystem> firebaseSystem_;
  std::shared_ptr<Roz::FacebookSystem> facebookSystem_;
  std::shared_ptr<Roz::NakamaSystem> nakamaSystem_;
  std::shared_ptr<Roz::DiveSystem> diveSystem_;
  std::shared_ptr<Roz::TeamNakamaSystem> teamSystem_;
  std::shared_ptr<Roz::LeaderboardsNakamaSystem> leaderboardsSystem_;
  std::shared_ptr<Roz::EconomyNakamaSystem> economySystem_;
};

}  // namespace Vorne::Samples

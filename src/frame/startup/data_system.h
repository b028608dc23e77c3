#pragma once

#include "kit/systems/roles.h"
#include "platform/render/sprite.h"

namespace Vorne::Client {

class GamePlayData;

// Hands out item icons and team logos, and owns the reader of the player's day number.
class DataSystem final : public Roz::IInitializeSystem {
 public:
  std::shared_ptr<GamePlayData> gamePlayData;

  std::string Name() const override { return "DataSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger&, const std::exception_ptr&) override {}

  // The player's level is their day number.
  Task<int> GetLevel() const;

  // Null, with an error logged, for an unknown id.
  SpriteRef GetItemIcon(const std::string& id) const;
  // The logo "0" for an unknown id.
  SpriteRef GetTeamLogo(const std::string& id) const;
  int TeamLogosSpriteCount() const { return int(teamLogos_.size()); }

 private:
  bool initialized_ = false;
  SpriteAtlas itemIcons_, teamLogos_;
};

}  // namespace Vorne::Client

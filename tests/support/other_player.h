#pragma once

#include <map>

#include "platform/core/json_fwd.h"
#include "support/game_harness.h"

namespace Vorne::Testing {

// Somebody who plays on the same backend, through the backend client alone. Every call returns when it is
// done.
class OtherPlayer {
 public:
  struct Standing {
    int day = 5;
    int likes = 0;
    std::string region = "EN";
    // As the player's record shows them.
    std::string teamName = {}, teamLogo = {};
  };

  struct TeamDef {
    std::string name;
    std::string description = {};
    bool open = true;
    int logo = 0;
    int minLevel = 0;
  };

  OtherPlayer(GameHarness& game, const std::string& username) : OtherPlayer(game, username, Standing{}) {}
  OtherPlayer(GameHarness& game, const std::string& username, const Standing& standing);
  // The game's own player, to set a scene behind the game's back.
  static OtherPlayer Self(GameHarness& game) { return {game, game.SignInPlayer()}; }

  const std::string& Id() const { return id_; }
  void Rename(const std::string& username);
  void SetStanding(const Standing& standing);
  // Everyone who has done so is a friend of everyone else who has.
  void LinkFacebook();

  // Answers the team's id.
  std::string Found(const TeamDef& def);
  // For a closed team, asks to.
  void Join(const std::string& team);
  void Leave(const std::string& team);
  void Approve(const std::string& team, const std::string& userId);
  void Kick(const std::string& team, const std::string& userId);
  void Promote(const std::string& team, const std::string& userId);
  // The state of each member and applicant, by user id.
  std::map<std::string, int> Roster(const std::string& team);

  void Say(const std::string& team, const std::string& text);
  void WriteChatContent(const std::string& team, const std::string& content);
  void UseUpBox(const std::string& boxName);
  void AskForHelp();
  void GiveTo(const std::string& userId);

 private:
  OtherPlayer(GameHarness& game, Nakama::SessionRef session);
  // Answers the payload.
  std::string Call(const char* rpcId, const Json& body);

  GameHarness& game_;
  Nakama::SessionRef session_;
  std::string id_;
};

}  // namespace Vorne::Testing

/*
 * Acts as a second player by sending backend requests under that player's own session. Each method
 * hands its request to the harness's Await and so blocks until the reply is in; team, chat and
 * economy actions that are server functions go through Call, which sends a JSON body and returns
 * the reply's payload. Nothing about teams or standing is cached here, so Roster asks the backend
 * anew.
 */
#include "support/other_player.h"

#include "frame/startup/constants.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/leaderboard_metadata.h"
#include "kit/backend/team_nakama_system.h"
#include "platform/core/json.h"
#include "platform/sdk/local/local_facebook.h"
#include "social/chat/chat_content.h"
#include "social/teams/team_metadata.h"

namespace Vorne::Testing {

using namespace Client;
using Roz::EconomyNakamaSystem, Roz::TeamNakamaSystem;

// The parameter has been moved from by the time the id is read, so it comes from `session_`, which
// must stay declared before `id_`.
OtherPlayer::OtherPlayer(GameHarness& game, Nakama::SessionRef session)
    : game_(game), session_(std::move(session)), id_(session_->UserId()) {}

// Writes a standing at once, so such a player has a leaderboard record from the start; Self takes
// the other constructor and writes none.
OtherPlayer::OtherPlayer(GameHarness& game, const std::string& username, const Standing& standing)
    : OtherPlayer(game, game.SignInOther(username)) {
  SetStanding(standing);
}

void OtherPlayer::Rename(const std::string& username) {
  game_.Await(game_.Api().UpdateAccountAsync(session_, username));
}

void OtherPlayer::SetStanding(const Standing& standing) {
  const Roz::LeaderboardUserMetadata metadata{standing.region, standing.likes, standing.teamName,
                                              standing.teamLogo};
  // The day is the score and the subscore stays 0; the rest of the standing travels as metadata.
  game_.Await(game_.Api().WriteLeaderboardRecordAsync(session_, Constants::USER_LEADERBOARD_GLOBAL_ID,
                                                      standing.day, 0, metadata.ToJson()));
}

void OtherPlayer::LinkFacebook() {
  // The token is made from the user id, so each player links an account of their own.
  game_.Await(game_.Api().LinkFacebookAsync(session_, Sdk::LocalFacebook::TokenFor(id_), true));
}

std::string OtherPlayer::Found(const TeamDef& def) {
  // The logo number is sent as text: 3 becomes "3".
  const Json body = {{"name", def.name},
                     {"desc", def.description},
                     {"open", def.open},
                     {"icon", std::to_string(def.logo)},
                     {"setup_metadata", TeamMetadata{def.minLevel}.ToJson()}};
  return ParseJson(Call(TeamNakamaSystem::RpcIdCreateTeam, body)).at("id");
}

void OtherPlayer::Join(const std::string& team) { game_.Await(game_.Api().JoinGroupAsync(session_, team)); }
void OtherPlayer::Leave(const std::string& team) { game_.Await(game_.Api().LeaveGroupAsync(session_, team)); }

void OtherPlayer::Approve(const std::string& team, const std::string& userId) {
  game_.Await(game_.Api().AddGroupUsersAsync(session_, team, {userId}));
}

void OtherPlayer::Kick(const std::string& team, const std::string& userId) {
  game_.Await(game_.Api().KickGroupUsersAsync(session_, team, {userId}));
}

void OtherPlayer::Promote(const std::string& team, const std::string& userId) {
  game_.Await(game_.Api().PromoteGroupUsersAsync(session_, team, {userId}));
}

std::map<std::string, int> OtherPlayer::Roster(const std::string& team) {
  std::map<std::string, int> states;
  // Asks for a single page of up to 100 entries.
  for (const auto& member : game_.Await(game_.Api().ListGroupUsersAsync(session_, team, 100)).GroupUsers)
    states[member.User.Id] = member.State;
  return states;
}

void OtherPlayer::Say(const std::string& team, const std::string& text) {
  WriteChatContent(team, MakeChatContent(id_, text));
}

void OtherPlayer::WriteChatContent(const std::string& team, const std::string& content) {
  // Sent as given, so a test can also write content that MakeChatContent would not produce.
  Call(TeamNakamaSystem::RpcIdWriteChatMessage, {{"id", team}, {"content", content}});
  // The chat is ordered by times in whole seconds.
  game_.Wait(1);
}

void OtherPlayer::UseUpBox(const std::string& boxName) {
  // A flat 1000 is asked for, not the box's present count, hence `overconsume`.
  Call(EconomyNakamaSystem::RpcIdConsume, {{"consumables", {{boxName, 1000}}}, {"overconsume", true}});
}

void OtherPlayer::AskForHelp() {
  Call(EconomyNakamaSystem::RpcIdRequestDonation, {{"donation_id", Constants::DONATION_TEAM_HELP_TICKETS}});
}

void OtherPlayer::GiveTo(const std::string& userId) {
  // Names the same donation id as AskForHelp, with the player who asked as the receiver.
  Call(EconomyNakamaSystem::RpcIdDonate,
       {{"donation_id", Constants::DONATION_TEAM_HELP_TICKETS}, {"user_id", userId}});
}

std::string OtherPlayer::Call(const char* rpcId, const Json& body) {
  return game_.Await(game_.Api().RpcAsync(session_, rpcId, ToJsonText(body))).Payload;
}

}  // namespace Vorne::Testing

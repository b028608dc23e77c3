#pragma once

#include "kit/backend/backend_system.h"
#include "kit/backend/team_records.h"

namespace Vorne::Roz {

// Answers whether the player may create a team.
using CreatePreconditionFunc = std::function<Task<bool>(Nakama::Client& client, Nakama::SessionRef session)>;

// The player's team: its members, join requests and chat, as of the last refresh.
class TeamNakamaSystem final : public BackendSystem {
 public:
  static constexpr char RpcIdCreateTeam[] = "Vorne.Roz.TeamNakamaSystem.CreateTeamAsync";
  static constexpr char RpcIdListTeams[] = "Vorne.Roz.TeamNakamaSystem.ListTeamsAsync";
  static constexpr char RpcIdSearchTeams[] = "Vorne.Roz.TeamNakamaSystem.SearchTeamsAsync";
  static constexpr char RpcIdWriteChatMessage[] = "Vorne.Roz.TeamNakamaSystem.WriteChatMessageAsync";

  // Two empty teams, told apart by identity: Team() before the first refresh, and for a player in none.
  static const TeamRef& UninitializedTeam();
  static const TeamRef& NoTeam();

  using BackendSystem::BackendSystem;

  std::string Name() const override { return "TeamNakamaSystem"; }

  // Never null.
  const TeamRef& Team() const { return state_.team; }
  // Whether Team() is neither sentinel.
  bool HasTeam() const { return Team() != NoTeam() && Team() != UninitializedTeam(); }
  bool IsSuperadmin() const { return state_.isSuperadmin; }
  bool IsAdmin() const { return state_.isAdmin; }
  const std::vector<Nakama::ApiUserGroup>& MembershipStatus() const { return state_.memberships; }
  // By user id.
  const std::map<std::string, Nakama::ApiGroupUser>& TeamMembers() const { return state_.members; }
  const std::vector<Nakama::ApiGroupUser>& JoinRequests() const { return state_.joinRequests; }
  // Newest first.
  const std::vector<UserChannelMessage>& ChatHistory() const { return state_.chat; }

  // Replaces all of the above in one step at its end; a failure changes nothing.
  Task<> RefreshAsync();

  Task<TeamRef> CreateTeamAsync(std::string name, std::string desc, bool open, std::string icon,
                                std::string setupMetadata, CreatePreconditionFunc check);
  Task<> LeaveTeamAsync(std::string id);
  Task<> LeaveTeamAsync(ITeam& team) { return LeaveTeamAsync(team.Id); }
  Task<> DeleteTeamAsync(std::string id);

  // The rest change nothing here; the next refresh shows their effect.
  Task<TeamList> ListTeamsAsync(std::string location, int limit, std::string cursor = {});
  // By the short code, or by the name when that is empty.
  Task<TeamList> SearchTeamsAsync(std::string name, std::string shortCode, int limit);
  Task<ChannelMessageAck> WriteChatMessageAsync(std::string id, std::string content);
  Task<> JoinTeamAsync(std::string id);
  Task<> PromoteUsersAsync(std::string groupId, std::vector<std::string> ids);
  Task<> ApproveJoinRequestAsync(std::string id, std::string userId);
  Task<> ApproveJoinRequestsAsync(std::string id, std::vector<std::string> userIds);
  Task<> RejectJoinRequestAsync(std::string id, std::string userId);
  Task<> RejectJoinRequestsAsync(std::string id, std::vector<std::string> userIds);
  Task<Nakama::ApiGroupUserList> GetTeamMembersAsync(std::string id);
  Task<Nakama::ApiGroupUserList> GetTeamMembersAsync(ITeam& team) { return GetTeamMembersAsync(team.Id); }

 private:
  struct State {
    TeamRef team = UninitializedTeam();
    bool isSuperadmin = false, isAdmin = false;
    std::vector<Nakama::ApiUserGroup> memberships;
    std::map<std::string, Nakama::ApiGroupUser> members;
    std::vector<Nakama::ApiGroupUser> joinRequests;
    std::vector<UserChannelMessage> chat;
  };

  Task<State> FetchState();
  Task<std::vector<UserChannelMessage>> FetchChat(std::string teamId,
                                                  std::map<std::string, Nakama::ApiUser> users);
  void Forget(const std::string& teamId);

  State state_;
  // Counts refreshes as they begin and changes as they are made, so that older news never replaces newer.
  uint64_t clock_ = 0;
  uint64_t stateTime_ = 0, changeTime_ = 0;
};

}  // namespace Vorne::Roz

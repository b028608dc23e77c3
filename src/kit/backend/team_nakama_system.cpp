/*
 * Loads the player's team with its members, join requests and chat, and sends team changes to the
 * backend. RefreshAsync has FetchState build a whole new State, with FetchChat supplying the
 * messages, and then moves it into state_. Creating, leaving or deleting a team also edits state_
 * directly once the backend has agreed. Stamps taken from clock_ put refreshes and changes in
 * order, so that a slow reply cannot undo newer state.
 */
#include "kit/backend/team_nakama_system.h"

#include <algorithm>
#include <set>

#include "platform/core/json.h"

namespace Vorne::Roz {

namespace {

using ApiChannelMessageExtensions::GetCreateTimeDateTime;
namespace GroupState = Nakama::GroupState;

// Behind the others of its second. A message that is there already is not added again.
void Insert(std::vector<UserChannelMessage>& chat, UserChannelMessage message) {
  // The chat must already be sorted from newest to oldest. With times 30, 20, 20, 10, a new
  // message of time 20 goes in at index 3, before the 10.
  const int64_t time = GetCreateTimeDateTime(message);
  const auto same = [&](const auto& other) { return other.MessageId == message.MessageId; };
  if (std::any_of(chat.begin(), chat.end(), same)) return;
  const auto place = std::partition_point(
      chat.begin(), chat.end(), [&](const auto& other) { return GetCreateTimeDateTime(other) >= time; });
  chat.insert(place, std::move(message));
}

// FetchState files each row that fails this test as a join request, so banned users are let
// through here to keep them out of that list. The range test relies on the numeric order of the
// states.
bool CountsAsMember(int state) {
  return (state >= GroupState::kSuperadmin && state <= GroupState::kMember) || state == GroupState::kBanned;
}

}  // namespace

const TeamRef& TeamNakamaSystem::UninitializedTeam() {
  // Made once, so each call returns the same pointer. HasTeam compares pointers, and the two
  // sentinels differ there although both teams are empty.
  static const TeamRef team = std::make_shared<Roz::Team>();
  return team;
}

const TeamRef& TeamNakamaSystem::NoTeam() {
  static const TeamRef team = std::make_shared<Roz::Team>();
  return team;
}

Task<> TeamNakamaSystem::RefreshAsync() {
  for (;;) {
    // If this refresh takes 5 and the player leaves a team during the fetch, the change takes 6.
    // As 5 is less than 6, the reply is thrown away and the next round starts with 7.
    const uint64_t began = ++clock_;
    State state = co_await FetchState();
    // The player created or left a team, or answered a request to join, so what came back is out of date.
    if (began < changeTime_) continue;
    // Refreshes can overlap. If one that began at 6 has finished, a slower one that began at 5 is
    // dropped here.
    if (began > stateTime_) {
      state_ = std::move(state);
      stateTime_ = began;
    }
    co_return;
  }
}

Task<TeamNakamaSystem::State> TeamNakamaSystem::FetchState() {
  // State starts with UninitializedTeam, so it is replaced at once: a player without a team must
  // end up with NoTeam after a refresh.
  State state{.team = NoTeam()};
  state.memberships = (co_await nakama_->Client().ListUserGroupsAsync(nakama_->Session(), 1)).UserGroups;
  // The first membership with a state up to kMember decides the team. The others stay in the list
  // but do not make a team the player's own.
  const auto active =
      std::find_if(state.memberships.begin(), state.memberships.end(),
                   [](const auto& membership) { return membership.State <= GroupState::kMember; });
  if (active == state.memberships.end()) co_return state;
  state.team = std::make_shared<Roz::Team>(Roz::Team::FromGroup(active->Group));

  const Nakama::ApiGroupUserList rows = co_await GetTeamMembersAsync(*state.team);
  std::map<std::string, Nakama::ApiUser> users;
  for (const Nakama::ApiGroupUser& row : rows.GroupUsers) {
    // These users are not added to the users map either, so FetchChat has to look them up if they
    // wrote a message.
    if (!CountsAsMember(row.State)) {
      state.joinRequests.push_back(row);
      continue;
    }
    state.members[row.User.Id] = row;
    users[row.User.Id] = row.User;
    // Only the player's own row may set the role flags.
    if (row.User.Id != nakama_->UserId()) continue;
    state.isSuperadmin |= row.State == GroupState::kSuperadmin;
    state.isAdmin |= row.State == GroupState::kAdmin;
  }

  // Passing on the users already fetched saves FetchChat from asking for the members again.
  state.chat = co_await FetchChat(state.team->Id, std::move(users));
  co_return state;
}

Task<std::vector<UserChannelMessage>> TeamNakamaSystem::FetchChat(
    std::string teamId, std::map<std::string, Nakama::ApiUser> users) {
  Nakama::Client& client = nakama_->Client();
  const Nakama::ApiChannelMessageList history =
      co_await client.ListChannelMessagesAsync(nakama_->Session(), "3." + teamId + "..", kPageSize, false);

  // Added before the search for strangers, so the backend is not asked for the system user.
  users[SystemUser::DefaultSystemUser().Id] = SystemUser::DefaultSystemUser();
  // A set, so an author who is no longer a member is asked for once, however many messages they
  // wrote.
  std::set<std::string> strangers;
  for (const auto& message : history.Messages)
    if (!users.contains(message.SenderId)) strangers.insert(message.SenderId);
  if (!strangers.empty()) {
    const Nakama::ApiUsers found =
        co_await client.GetUsersAsync(nakama_->Session(), {strangers.begin(), strangers.end()});
    for (const auto& user : found.Users) users[user.Id] = user;
  }

  // Insert sorts the messages and skips repeated ids, whatever order the reply has. A message
  // whose sender could not be found is left out.
  std::vector<UserChannelMessage> chat;
  for (const auto& message : history.Messages)
    if (const auto sender = users.find(message.SenderId); sender != users.end())
      Insert(chat, UserChannelMessage::FromChannelMessage(sender->second, message));
  co_return chat;
}

Task<TeamRef> TeamNakamaSystem::CreateTeamAsync(std::string name, std::string desc, bool open,
                                                std::string icon, std::string setupMetadata,
                                                CreatePreconditionFunc check) {
  // Runs before anything is sent, so a refusal leaves both the backend and state_ untouched.
  if (!co_await check(nakama_->Client(), nakama_->Session()))
    throw InvalidOperationException("User " + nakama_->UserId() + " not allowed to create team.");
  const Json body = {
      {"name", name}, {"desc", desc}, {"open", open}, {"icon", icon}, {"setup_metadata", setupMetadata}};
  state_.team = co_await Call<TeamRef>(RpcIdCreateTeam, body);
  // Stamped after the reply, so a refresh that began before the team existed fetches again instead
  // of replacing it with NoTeam.
  changeTime_ = ++clock_;
  co_return state_.team;
}

Task<> TeamNakamaSystem::LeaveTeamAsync(std::string id) {
  co_await nakama_->Client().LeaveGroupAsync(nakama_->Session(), id);
  // Reached only when the backend accepted the request. A failure throws above and keeps the team.
  Forget(id);
}

Task<> TeamNakamaSystem::DeleteTeamAsync(std::string id) {
  co_await nakama_->Client().DeleteGroupAsync(nakama_->Session(), id);
  Forget(id);
}

void TeamNakamaSystem::Forget(const std::string& teamId) {
  state_.team = NoTeam();
  state_.members.clear();
  state_.joinRequests.clear();
  state_.chat.clear();
  std::erase_if(state_.memberships, [&](const auto& membership) { return membership.Group.Id == teamId; });
  // A refresh already under way may have read the old membership. This stamp makes it fetch again,
  // so the team does not come back.
  changeTime_ = ++clock_;
}

Task<TeamList> TeamNakamaSystem::ListTeamsAsync(std::string location, int limit, std::string cursor) {
  return Call<TeamList>(RpcIdListTeams, {{"location", location}, {"limit", limit}, {"cursor", cursor}},
                        Nakama::SafeToRepeat::Yes);
}

Task<TeamList> TeamNakamaSystem::SearchTeamsAsync(std::string name, std::string shortCode, int limit) {
  // Both kinds of search use the same key, so the request does not say whether the input is a name
  // or a short code.
  return Call<TeamList>(RpcIdSearchTeams, {{"input", shortCode.empty() ? name : shortCode}, {"limit", limit}},
                        Nakama::SafeToRepeat::Yes);
}

Task<ChannelMessageAck> TeamNakamaSystem::WriteChatMessageAsync(std::string id, std::string content) {
  return Call<ChannelMessageAck>(RpcIdWriteChatMessage, {{"id", id}, {"content", content}});
}

Task<> TeamNakamaSystem::JoinTeamAsync(std::string id) {
  return nakama_->Client().JoinGroupAsync(nakama_->Session(), id);
}

Task<> TeamNakamaSystem::PromoteUsersAsync(std::string groupId, std::vector<std::string> ids) {
  return nakama_->Client().PromoteGroupUsersAsync(nakama_->Session(), groupId, ids);
}

Task<> TeamNakamaSystem::ApproveJoinRequestAsync(std::string id, std::string userId) {
  return ApproveJoinRequestsAsync(id, {userId});
}

Task<> TeamNakamaSystem::ApproveJoinRequestsAsync(std::string id, std::vector<std::string> userIds) {
  // Stamped without waiting for the reply, so a refresh already under way fetches again. The join
  // requests held here stay as they are until a refresh replaces them.
  changeTime_ = ++clock_;
  return nakama_->Client().AddGroupUsersAsync(nakama_->Session(), id, userIds);
}

Task<> TeamNakamaSystem::RejectJoinRequestAsync(std::string id, std::string userId) {
  return RejectJoinRequestsAsync(id, {userId});
}

Task<> TeamNakamaSystem::RejectJoinRequestsAsync(std::string id, std::vector<std::string> userIds) {
  changeTime_ = ++clock_;
  // A join request is a row in the group's user list, as FetchState reads it, so rejecting one
  // means removing that user from the group.
  return nakama_->Client().KickGroupUsersAsync(nakama_->Session(), id, userIds);
}

Task<Nakama::ApiGroupUserList> TeamNakamaSystem::GetTeamMembersAsync(std::string id) {
  // FetchState builds both the members and the join requests from this one list, so it must keep
  // returning rows of every state.
  return nakama_->Client().ListGroupUsersAsync(nakama_->Session(), id, kPageSize);
}

}  // namespace Vorne::Roz

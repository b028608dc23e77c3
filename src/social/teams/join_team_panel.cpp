/*
 * Fetches the teams on each opening, gives them one row per id and marks those the player has
 * asked to join. Rows are found by team id, so join events and later refreshes reach the row
 * already shown. Closing the tab hands the rows back and forgets the ids.
 */
#include "social/teams/join_team_panel.h"

#include "frame/ui/custom_events.h"
#include "social/lists/list_notice.h"
#include "social/social_services.h"

namespace Vorne::Client {

using namespace Social;

void JoinTeamPanel::OnEnable() {
  WhileEnabled(CustomEvents::Get().OnJoinedTeam, [this](const std::string& id) { OnJoinedTeam(id); });
  Refresh();
}

Task<> JoinTeamPanel::Refresh() {
  const Handle<ListNotice> notice = ListNotice::Of(*scrollRect->content);
  notice->state = ListNotice::State::Loading;
  try {
    _teamList = co_await Teams().ListTeamsAsync("uk", 100);
  } catch (const std::exception& error) {
    Logger().Warn(Describe(error));
    // The notice may be gone after the wait, so its handle is tested first.
    if (notice) notice->state = ListNotice::State::Failed;
    co_return;
  }
  // If the tab closed during the wait, its rows were already returned, and filling it now would
  // leave rows behind.
  if (!IsActiveAndEnabled()) co_return;
  notice->state = ListNotice::State::Loaded;
  ShowTeamList();
  // Needs the rows in place, because an id without a row is passed over.
  CheckPendingRequests();
}

void JoinTeamPanel::ShowTeamList() {
  for (const Roz::TeamRef& team : _teamList.Teams()) {
    if (TeamListItem* row = _teamsListItemsDic.Find(team->Id))
      row->Init(team);
    else
      CreateTeamListItem(team);
  }
  // Drops the rows of teams that the new list lacks.
  _teamsListItemsDic.KeepOnly(_teamList.Teams(), &Roz::Team::Id);
}

void JoinTeamPanel::CheckPendingRequests() {
  for (const Nakama::ApiUserGroup& membership : Teams().MembershipStatus())
    if (membership.State == Nakama::GroupState::kJoinRequest) OnJoinedTeam(membership.Group.Id);
}

void JoinTeamPanel::OnJoinedTeam(const std::string& id) {
  if (TeamListItem* row = _teamsListItemsDic.Find(id)) row->SetPending();
}

void JoinTeamPanel::CreateTeamListItem(const Roz::TeamRef& team) {
  _teamsListItemsDic.Take(team->Id, *scrollRect->content).Init(team);
}

void JoinTeamPanel::ClearScrollContent() {
  ReturnRows(*scrollRect->content);
  _teamsListItemsDic.ForgetAll();
}

}  // namespace Vorne::Client

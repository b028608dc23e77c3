/*
 * Fills the list with the teams that match a search and keeps their buttons current. Search
 * replaces the rows once the answer arrives; ResetPanel clears them and shows the hint. Join and
 * leave events look a row up by team id and pass over ids that have none.
 */
#include "social/teams/search_team_panel.h"

#include "frame/ui/custom_events.h"
#include "social/social_services.h"

namespace Vorne::Client {

using namespace Social;

void SearchTeamPanel::OnEnable() {
  _teamsListItems.ForgetAll();
  WhileEnabled(CustomEvents::Get().OnJoinedTeam, [this](const std::string& id) { OnJoinedTeam(id); });
  WhileEnabled(CustomEvents::Get().OnLeftTeam, [this](const std::string& id) { OnLeftTeam(id); });
}

Task<> SearchTeamPanel::Search(std::string text) {
  _teamsListItems.ForgetAll();
  try {
    const Roz::TeamList found = co_await Teams().SearchTeamsAsync(text, "", 100);
    // Being alive is enough, so an answer that arrives while another tab is open still fills the
    // list.
    if (IsAlive()) CreateTeamList(found);
  } catch (const std::exception& error) {
    Logger().Warn(Describe(error));
  }
}

void SearchTeamPanel::ResetPanel() {
  SetInfo(kHint);
  ClearScrollContent();
}

void SearchTeamPanel::OnJoinedTeam(const std::string& id) {
  if (TeamListItem* row = _teamsListItems.Find(id)) row->SetPending();
}

void SearchTeamPanel::OnLeftTeam(const std::string& id) {
  if (TeamListItem* row = _teamsListItems.Find(id)) row->SetView();
}

void SearchTeamPanel::CreateTeamList(Roz::ITeamList& list) {
  ClearScrollContent();
  SetInfo(list.Teams().empty() ? "No result" : "");
  for (const Roz::TeamRef& team : list.Teams()) CreateTeamListItem(team);
}

void SearchTeamPanel::CreateTeamListItem(const Roz::TeamRef& team) {
  _teamsListItems.Take(team->Id, *scrollContent).Init(team);
}

void SearchTeamPanel::ClearScrollContent() {
  // Forgotten together with the return of the rows, so that no event reaches a row already back in
  // the pool.
  _teamsListItems.ForgetAll();
  ReturnRows(*scrollContent);
  // A list left scrolled down would otherwise show the next results from the middle.
  scrollContent->SetAnchoredPosition({0, 0});
}

void SearchTeamPanel::SetInfo(const std::string& text) {
  infoText->SetText(text);
  infoText->Object().Parent()->SetActive(!text.empty());
}

}  // namespace Vorne::Client

/*
 * Shows one team and opens its overlay on a click.
 */
#include "social/teams/team_list_item.h"

#include "social/teams/view_team_overlay.h"

namespace Vorne::Client {

void TeamListItem::Init(Roz::TeamRef team) {
  _team = std::move(team);
  teamName->SetText(_team->Name);
  memberCount->SetText(ViewTeamOverlay::CapacityText(*_team));
}

void TeamListItem::OnGet() {
  viewButton->onClick.Add([this] { OnViewClick(); });
}

void TeamListItem::OnReturn() {
  // Without this a reused row would gain a second listener and open the overlay twice.
  viewButton->onClick.Clear();
  // Init leaves the button text alone, so a "Pending" is undone here.
  SetView();
}

void TeamListItem::OnViewClick() const { ViewTeamOverlay::Show(_team); }

}  // namespace Vorne::Client

#pragma once

#include "platform/ui/scroll_rect.h"
#include "social/lists/keyed_rows.h"
#include "social/teams/team_list_item.h"

namespace Vorne::Client {

// The teams that the backend offers, listed anew each time the tab opens.
class JoinTeamPanel final : public Component {
 public:
  Handle<ScrollRect> scrollRect;

 private:
  void OnEnable() override;
  void OnDisable() override { ClearScrollContent(); }

  Task<> Refresh();
  void ShowTeamList();
  void CheckPendingRequests();
  void OnJoinedTeam(const std::string& id);
  void CreateTeamListItem(const Roz::TeamRef& team);
  void ClearScrollContent();

  KeyedRows<TeamListItem> _teamsListItemsDic;
  Roz::TeamList _teamList;
};

}  // namespace Vorne::Client

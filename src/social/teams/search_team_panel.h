#pragma once

#include "social/lists/keyed_rows.h"
#include "social/teams/team_list_item.h"

namespace Vorne::Client {

// The results of the last search, which stay while another tab is open.
class SearchTeamPanel final : public Component {
 public:
  static constexpr const char* kHint = "You may search by team name or team ID";

  Handle<RectTransform> scrollContent;
  // Its parent is the card that carries it.
  Handle<Text> infoText;

  Task<> Search(std::string text);
  void ResetPanel();

 private:
  void OnEnable() override;

  void OnJoinedTeam(const std::string& id);
  void OnLeftTeam(const std::string& id);
  void CreateTeamList(Roz::ITeamList& list);
  void CreateTeamListItem(const Roz::TeamRef& team);
  void ClearScrollContent();
  // An empty text hides the card.
  void SetInfo(const std::string& text);

  KeyedRows<TeamListItem> _teamsListItems;
};

}  // namespace Vorne::Client

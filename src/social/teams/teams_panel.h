#pragma once

// Teams.
//
// The teams page shows one of three inner panels: "not available" for a beginner, NoTeamPanel (browse,
// search, found) or MyTeamPanel (chat and help, in social/chat). There is no socket: while the page has the
// focus it refreshes the kit's teams client every few seconds, and the panels redraw from what that holds.

#include "frame/ui/views.h"
#include "kit/backend/team_records.h"
#include "platform/core/waits.h"
#include "platform/ui/text.h"

namespace Vorne::Client {

class MyTeamPanel;
class NoTeamPanel;

struct TeamNotAvailablePanel final : Component {};

class TeamsPanel final : public MainMenuScreenBasePanel {
 public:
  Handle<Text> headerText;
  Handle<TeamNotAvailablePanel> teamNotAvailablePanel;
  Handle<NoTeamPanel> noTeamPanel;
  Handle<MyTeamPanel> myTeamPanel;
  // Shown until the first inner panel is chosen.
  Handle<SceneObject> spinner;
  // Shown in its place when the backend does not answer and no panel can be chosen without it.
  Handle<SceneObject> unreachable;

  PanelType type() const override { return PanelType::TeamsPanel; }
  void OnFocus() override;
  void OnUnFocus() override;

 private:
  void OnEnable() override;
  void OnDisable() override { OnUnFocus(); }

  Task<> RefreshOnce();
  Task<> RefreshTeams(Cancellation cts);
  // `reached`: whether the last refresh of the teams got an answer.
  Task<> ShowProperInnerPanel(bool reached = true);
  void ShowInnerPanel(std::optional<int> level, bool reached);
  void OnJoinedTeam(const std::string& id);
  void OnLeftTeam(const std::string& id);
  void OnCreatedTeam(Roz::ITeam& team);

  bool _refreshTeams = false;
  // Ends the polling loop that was started last.
  Cancellation _cts;
};

}  // namespace Vorne::Client

#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "social/leaderboards/leaderboard_list.h"

namespace Vorne::Client {

// The leaderboard page: friends, and players and teams of the world or of the player's region. Every choice
// of a tab or a filter fetches the list that it shows.
class LeaderboardPanel final : public MainMenuScreenBasePanel {
 public:
  enum class Tabs { Friends, Players, Teams };
  enum class ActiveFilter { Global, Local };

  Tabs currentTab = Tabs::Friends;
  ActiveFilter currentActivePlayersFilter = ActiveFilter::Global,
               currentActiveTeamsFilter = ActiveFilter::Global;

  Handle<Button> friendsTabButton, playersTabButton, teamsTabButton;
  // Each of the two buttons carries a canvas group.
  Handle<SceneObject> buttonsFilter;
  Handle<Button> globalButton, localButton;
  Handle<Text> localButtonText;
  Handle<SceneObject> searchFilter;
  Handle<InputField> searchField;
  Handle<Button> searchButton;

  Handle<SceneObject> friendsHolder, friendsHolder_NotConnected, friendsHolder_Connected;
  Handle<Button> facebookLoginButton;
  Handle<SceneObject> playersHolder, playersLeaderboard_Global, playersLeaderboard_Local;
  Handle<SceneObject> TeamsHolder, teamsLeaderboard_Global, teamsLeaderboard_Local;
  Handle<RectTransform> friendsLeaderboardContainer, playersLeaderboardContainer_Global,
      playersLeaderboardContainer_Local, teamsLeaderboardContainer_Global, teamsLeaderboardContainer_Local;
  Template userListItemTemplate, teamListItemTemplate;

  PanelType type() const override { return PanelType::LeaderboardPanel; }
  void OnFocus() override;

 private:
  void OnEnable() override;

  void OnFriendsTabClicked();
  void OnPlayersTabClicked();
  void OnTeamsTabClicked();
  void OnGlobalButtonClicked() { ChooseFilter(ActiveFilter::Global); }
  void OnLocalButtonClicked() { ChooseFilter(ActiveFilter::Local); }
  void OnFacebookButtonClicked();
  // Friends cannot be searched.
  void OnSearchButtonClicked() {}
  void ChooseTab(Tabs tab);
  void ChooseFilter(ActiveFilter filter);

  Task<> GetFriendsLeaderboard();
  void GetGlobalUsersLeaderboard();
  void GetLocalUsersLeaderboard();
  void GetGlobalTeamsLeaderboard();
  void GetLocalTeamsLeaderboard();
  // `list` is a member; `title` names it in the log.
  Task<> GetLeaderboard(std::string boardId, LeaderboardList* list, const char* title);

  LeaderboardList currentShownFriendsDict, currentShownGlobalPlayersDict, currentShownLocalPlayersDict,
      currentShownGlobalTeamsDict, currentShownLocalTeamsDict;
};

}  // namespace Vorne::Client

#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Vorne::Client {

class CreateTeamPanel;
class JoinTeamPanel;
class SearchTeamPanel;

// What a player without a team sees: teams to join, a search, and the form that founds one.
class NoTeamPanel final : public Component {
 public:
  enum class Tabs { Join, Search, Create };

  // How far `tabsBg` reaches down to take in the search bar.
  static constexpr float kSearchBarHeight = 150;

  Tabs currentNoTeamTab = Tabs::Join;
  Handle<Button> joinTabButton, searchTabButton, createTabButton, searchButton;
  Handle<SceneObject> searchFilter;
  Handle<InputField> searchField;
  Handle<RectTransform> tabsBg;
  Handle<JoinTeamPanel> joinTeamPanel;
  Handle<SearchTeamPanel> searchTeamPanel;
  Handle<CreateTeamPanel> createTeamPanel;
  Template teamListItemTemplate;

 private:
  void OnEnable() override;

  void OnJoinTabButtonClicked() { Select(Tabs::Join); }
  void OnSearchTabButtonClicked();
  void OnCreateTabButtonClicked() { Select(Tabs::Create); }
  void OnSearchButtonClicked();
  void Select(Tabs tab);
};

}  // namespace Vorne::Client

/*
 * Switches between joining, searching and creating, and passes the search text on. Tab clicks go
 * through Select, which keeps the current tab, the visible panel, the background and the search
 * bar in step. Enabling the panel starts on Join.
 */
#include "social/teams/no_team_panel.h"

#include "frame/ui/general_popup.h"
#include "platform/core/strings.h"
#include "social/lists/tabs.h"
#include "social/teams/create_team_panel.h"
#include "social/teams/join_team_panel.h"
#include "social/teams/search_team_panel.h"

namespace Vorne::Client {

void NoTeamPanel::OnEnable() {
  WhileEnabled(joinTabButton->onClick, [this] { OnJoinTabButtonClicked(); });
  WhileEnabled(searchTabButton->onClick, [this] { OnSearchTabButtonClicked(); });
  WhileEnabled(createTabButton->onClick, [this] { OnCreateTabButtonClicked(); });
  WhileEnabled(searchButton->onClick, [this] { OnSearchButtonClicked(); });
  WhileEnabled(searchField->onEndEdit, [this](const std::string&) {
    // Editing also ends when the field merely loses focus, which must not start a search.
    if (Input::Get().keyboard == KeyboardStatus::Done) OnSearchButtonClicked();
  });
  // The pool must stand before the Join tab opens and takes rows from it.
  EnsurePool(PoolType::TeamListItem, teamListItemTemplate, 100);
  OnJoinTabButtonClicked();
}

void NoTeamPanel::OnSearchTabButtonClicked() {
  Select(Tabs::Search);
  searchField->SetText("");
}

void NoTeamPanel::Select(Tabs tab) {
  currentNoTeamTab = tab;
  // The enum's number is the position in this list, so both must keep the same order: Search is 1,
  // the second entry.
  ShowTab(int(tab), {{*joinTabButton, joinTeamPanel->Object()},
                     {*searchTabButton, searchTeamPanel->Object()},
                     {*createTabButton, createTeamPanel->Object()}});
  const bool searching = tab == Tabs::Search;
  tabsBg->SetOffsets({tabsBg->OffsetMin().x, searching ? 0 : kSearchBarHeight}, tabsBg->OffsetMax());
  searchFilter->SetActive(searching);
}

void NoTeamPanel::OnSearchButtonClicked() {
  constexpr size_t kShortestSearch = 3;
  const std::string& text = searchField->GetText();
  // Counts UTF-16 units, not bytes: "éé" takes 4 bytes in UTF-8 but counts 2 and is refused.
  if (Utf16Length(text) >= kShortestSearch) {
    searchTeamPanel->Search(text);
    return;
  }
  ShowNotice({.message = "Please enter at least 3 characters"});
  searchTeamPanel->ResetPanel();
}

}  // namespace Vorne::Client

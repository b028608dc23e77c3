/*
 * Builds the page for a player without a team: a list of teams on offer, a list of search results
 * and the form for founding a team, which share the area under a band of tabs. The two lists carry
 * their panel component on their own object, and the form comes from BuildCreateTeamPanel.
 * NoTeamPanel ties them together through handles to the three panels, the tabs and the search bar.
 */
#include "social/teams/no_team_panel.h"

#include "content/social/social_templates.h"
#include "content/social/social_widgets.h"
#include "social/teams/create_team_panel.h"
#include "social/teams/join_team_panel.h"
#include "social/teams/search_team_panel.h"
#include "social/teams/team_list_item.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

void BuildTeamListItem(SceneObject& root) {
  TeamListItem& row = root.Add<TeamListItem>();
  SceneObject& plate = DressAsPlate(root, 210, PlateSprite(kPaper)).Object();
  row.logo = AddIcon(plate, "Logo", Place::At(Anchor::kLeft, {28, 5}, Vec2(144)), Art("team_badge"));
  row.teamName = AddText(plate, "Name", Place::Fill({196, 340, 18, 96}), "", Line(58, Anchor::kLeft));
  // Caption and figure are separate texts, so only the figure needs to be set for a team. The
  // caption ends at 196 + 210 = 406 and the figure starts at 410.
  AddText(plate, "MembersCaption", Place::At(Anchor::kLeft, {196, -34}, {210, 60}), "Members",
          Line(44, Anchor::kLeft, kSoftInk));
  row.memberCount = AddText(plate, "Members", Place::At(Anchor::kLeft, {410, -34}, {240, 60}), "",
                            Line(48, Anchor::kLeft, Darker(kBlue, 0.25f)));
  const LabelledButton view = AddButton(plate, "View", Place::At(Anchor::kRight, {-28, 4}, {290, 136}),
                                        {.label = "VIEW", .textSize = 54});
  row.viewButton = view.button;
  row.viewButtonText = view.label;
}

}  // namespace

void BuildNoTeamPanel(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  NoTeamPanel& panel = root.Add<NoTeamPanel>();
  panel.teamListItemTemplate = BuildTeamListItem;

  ScrollRect& offered = AddPageList(root, "JoinTeamPanel", kBandHeight);
  AddListNotices(offered, {.title = "No teams yet",
                           .message = "Look again in a while, or found your own team from day 5."});
  panel.joinTeamPanel = offered.Object().Add<JoinTeamPanel>();
  panel.joinTeamPanel->scrollRect = offered;

  // Starts lower than the offered list, since the search bar makes the band taller.
  ScrollRect& found = AddPageList(root, "SearchTeamPanel", kTallBandHeight);
  const Placard info =
      AddPlacard(found.Object(), "Info",
                 {.picture = "notices/magnifier", .title = "Find a team", .message = SearchTeamPanel::kHint});
  // Added to the list's own object, so deactivating the list also switches off its panel and the
  // placard inside it.
  panel.searchTeamPanel = found.Object().Add<SearchTeamPanel>();
  panel.searchTeamPanel->scrollContent = found.content;
  // Keeps the placard's message, which starts as the hint, so that its wording can be replaced.
  panel.searchTeamPanel->infoText = info.message;
  found.Object().SetActive(false);

  panel.createTeamPanel =
      root.Instantiate(BuildCreateTeamPanel, "CreateTeamPanel", false).Get<CreateTeamPanel>();

  // The panel has its own constant for the search bar's height. A change to either band that
  // breaks the match stops the build.
  static_assert(kTallBandHeight - kBandHeight == NoTeamPanel::kSearchBarHeight);
  SceneObject& top = AddRect(root, "Top", Place::Top(0, kTallBandHeight));
  // The band is a separate child behind the tabs and the search bar, so its rectangle can be
  // resized without moving them.
  panel.tabsBg = AddBand(top, Place::Fill()).Rectangle();
  const std::vector<Button*> tabs = AddTabs(top, {"Join", "Search", "Create"});
  panel.joinTabButton = tabs[0];
  panel.searchTabButton = tabs[1];
  panel.createTabButton = tabs[2];
  const SearchBar search = AddSearchBar(top, "Team name or ID");
  panel.searchFilter = search.object;
  panel.searchField = search.field;
  panel.searchButton = search.button;
}

}  // namespace Vorne::Client

/*
 * Builds the leaderboard page: five scrolling lists, divided among holders for friends, players
 * and teams, below a title and a band with tabs, a search bar and filters. LeaderboardPanel
 * receives handles to these parts, along with the two functions that build a row, which serve as
 * its item templates. Both kinds of row go through one shared dressing step and then add the texts
 * in which they differ. The lists within a holder overlap, and this code switches none of them on
 * or off.
 */
#include "content/menu/pages.h"
#include "content/social/social_widgets.h"
#include "platform/ui/canvas.h"
#include "social/leaderboards/leaderboard_list_items.h"
#include "social/leaderboards/leaderboard_panel.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// The parts that DressAsRecord cannot store itself: it sees only the rows' common base, while the
// fields for rank and names belong to the two derived types.
struct RowParts {
  Text& rank;
  SceneObject& names;
};

// What the rows of players and of teams both have.
RowParts DressAsRecord(SceneObject& root, LeaderboardListItem& row, std::string scoreCaption) {
  // Filled before the plate is made, because the row starts out with the first of these sprites.
  row.namePlateSprites = {PlateSprite(kPaper), PlateSprite(Lighter(kGreen, 0.6f))};
  // The list counts from 0, so the picture medals/1 is at index 0.
  row.medals = {Art("medals/1"), Art("medals/2"), Art("medals/3")};
  row.namePlate = DressAsPlate(root, 180, row.namePlateSprites[0]);
  SceneObject& plate = row.namePlate->Object();
  Text& rank = AddText(plate, "Rank", Place::Around(Anchor::kLeft, {88, 2}, {130, 90}), "",
                       Line(56, Anchor::kCenter, kSoftInk));
  // A medal bears its own numeral, and covers the rank.
  row.medalImg = AddIcon(plate, "Medal", Place::Around(Anchor::kLeft, {88, 8}, Vec2(146)));
  row.score = AddScore(plate, std::move(scoreCaption), 200);

  // The left inset of 176 clears the medal, which is centred at 88, 146 wide and so ends at 161.
  // The right inset of 240 clears the score, which takes up 200 + 20 = 220.
  SceneObject& middle = AddRect(plate, "Middle", Place::Fill({176, 240, 0, 10}));
  middle.Add<LayoutGroup>(LayoutGroup::Def{
      .direction = LayoutGroup::Direction::Horizontal, .spacing = 20, .alignment = Anchor::kLeft});
  row.teamLogoImg = AddIcon(middle, "Logo", Place::Center(Vec2(116)));
  SceneObject& names = AddNameColumn(middle, {});
  names.Add<LayoutElement>(Vec2(0, -1), Vec2(1, 0));
  return {rank, names};
}

void BuildLeaderboardUserListItem(SceneObject& root) {
  // The component has to exist before the dressing, which fills the fields it shares with the team
  // row.
  LeaderboardUserListItem& row = root.Add<LeaderboardUserListItem>();
  const RowParts parts = DressAsRecord(root, row, "Day");
  row.rankText = parts.rank;
  row.playerName = AddText(parts.names, "Name", Place::Fill(), "", Line(54, Anchor::kLeft));
  row.teamName = AddText(parts.names, "TeamName", Place::Fill(), "", Line(40, Anchor::kLeft, kSoftInk));
}

void BuildLeaderboardTeamListItem(SceneObject& root) {
  LeaderboardTeamListItem& row = root.Add<LeaderboardTeamListItem>();
  const RowParts parts = DressAsRecord(root, row, "Score");
  row.rank = parts.rank;
  // A team has one line in the name column where a player has two, so it is set slightly larger.
  row.teamName = AddText(parts.names, "Name", Place::Fill(), "", Line(56, Anchor::kLeft));
}

// One of the five lists.
void AddBoard(SceneObject& holder, std::string name, std::string whyEmpty, Handle<SceneObject>& board,
              Handle<RectTransform>& container) {
  // No space is left at the top, since the body around the holders already starts below the band.
  ScrollRect& list = AddPageList(holder, std::move(name), 0);
  AddListNotices(
      list, {.picture = "notices/podium", .title = "The podium is free", .message = std::move(whyEmpty)});
  // Both handles are fields of the panel, passed by reference and filled here: one for the list as
  // a whole, one for the content that scrolls inside it.
  board = list.Object();
  container = list.content;
}

void AddFriends(SceneObject& body, LeaderboardPanel& panel) {
  // The assignment yields the panel's handle, and dereferencing that gives the holder just made.
  SceneObject& holder = *(panel.friendsHolder = AddRect(body, "FriendsHolder"));
  AddBoard(holder, "Friends", "Finish a day to see how you rank among your friends.",
           panel.friendsHolder_Connected, panel.friendsLeaderboardContainer);

  SceneObject& invitation =
      AddPlacard(holder, "NotConnected",
                 {.title = "Cook with your friends",
                  .message = "Connect to Facebook and see who runs the best restaurant."})
          .object;
  // AddPlacard makes it 980 high. The extra 160 makes room for the button at the bottom, and as
  // the placard is centred it grows by 80 at both ends.
  invitation.Rectangle().SetSizeDelta({1020, 1140});
  panel.friendsHolder_NotConnected = invitation;
  panel.facebookLoginButton =
      AddButton(invitation, "Connect", Place::At(Anchor::kBottom, {0, 84}, {620, 170}),
                {.label = "Connect", .color = kBlue, .icon = Art("friends")})
          .button;
}

void AddPlayers(SceneObject& body, LeaderboardPanel& panel) {
  // The global and the local list both fill this holder, one over the other, so the panel gets a
  // separate handle to each.
  SceneObject& holder = *(panel.playersHolder = AddRect(body, "PlayersHolder"));
  AddBoard(holder, "GlobalPlayers", "Nobody has finished a day yet. Be the first!",
           panel.playersLeaderboard_Global, panel.playersLeaderboardContainer_Global);
  AddBoard(holder, "LocalPlayers", "Nobody in your region has finished a day yet. Be the first!",
           panel.playersLeaderboard_Local, panel.playersLeaderboardContainer_Local);
}

void AddTeams(SceneObject& body, LeaderboardPanel& panel) {
  SceneObject& holder = *(panel.TeamsHolder = AddRect(body, "TeamsHolder"));
  AddBoard(holder, "GlobalTeams", "No team has been founded yet. Yours could be the first!",
           panel.teamsLeaderboard_Global, panel.teamsLeaderboardContainer_Global);
  AddBoard(holder, "LocalTeams", "No team has been founded in your region yet.", panel.teamsLeaderboard_Local,
           panel.teamsLeaderboardContainer_Local);
}

LabelledButton AddFilter(SceneObject& strip, const std::string& label, const std::string& icon) {
  const LabelledButton filter =
      AddButton(strip, label, Place::Top(0, kSmallestButton),
                {.label = label, .color = kBlue, .icon = Art(icon), .textSize = 54});
  // One alpha then fades the whole button, with its icon and label.
  filter.button.Object().Add<CanvasGroup>();
  return filter;
}

void AddControls(SceneObject& band, LeaderboardPanel& panel) {
  const std::vector<Button*> tabs = AddTabs(band, {"Friends", "Players", "Teams"});
  // AddTabs returns the buttons in the order of the labels, so reordering the labels means
  // changing these indices too.
  panel.friendsTabButton = tabs[0];
  panel.playersTabButton = tabs[1];
  panel.teamsTabButton = tabs[2];

  const SearchBar search = AddSearchBar(band, "Search");
  panel.searchFilter = search.object;
  panel.searchField = search.field;
  panel.searchButton = search.button;

  // The strip takes the search bar's own placement, so the two share one spot in the band and stay
  // together if the bar is moved.
  SceneObject& filters = AddStrip(band, "Filters", search.object.Rectangle().GetPlacement(), 2);
  panel.buttonsFilter = filters;
  panel.globalButton = AddFilter(filters, "Global", "globe").button;
  const LabelledButton local = AddFilter(filters, "Local", "map_pin");
  panel.localButton = local.button;
  panel.localButtonText = local.label;
}

}  // namespace

void BuildLeaderboardPanel(SceneObject& page) {
  LeaderboardPanel& panel = page.Add<LeaderboardPanel>();
  panel.userListItemTemplate = BuildLeaderboardUserListItem;
  panel.teamListItemTemplate = BuildLeaderboardTeamListItem;
  AddBackdrop(page);

  // The top inset is the height of the title plus that of the band added at the end, so the lists
  // begin right below the controls. Change these together.
  SceneObject& body = AddRect(
      page, "Body", Place::Fill({.top = kPageTitleHeight + kTallBandHeight, .bottom = kFooterHeight}));
  AddFriends(body, panel);
  AddPlayers(body, panel);
  AddTeams(body, panel);
  // The title and the band come after the body, so they are drawn over it.
  AddPageTitle(page, "LEADERBOARD");
  AddControls(AddBand(page, Place::Top(kPageTitleHeight, kTallBandHeight)), panel);
}

}  // namespace Vorne::Client

/*
 * Runs the leaderboard page from click to rows. A tab click goes through ChooseTab and, for
 * players and teams, on to ChooseFilter, which starts the fetch of the list now visible; friends
 * are fetched only once the sign-in check says yes. Nobody waits for the fetches, so each logs its
 * own fetch errors and checks that the panel is alive before it touches a list. Every list has its
 * own container and rows, so a late reply fills the list it was meant for, whatever tab is open by
 * then.
 */
#include "social/leaderboards/leaderboard_panel.h"

#include "frame/startup/constants.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "platform/ui/canvas.h"
#include "services/accounts/account_linking.h"
#include "services/accounts/social_connect_system.h"
#include "services/attribution/analytic_constants.h"
#include "social/leaderboards/record_figures.h"
#include "social/lists/tabs.h"
#include "social/social_services.h"

namespace Vorne::Client {

using Social::Game;

namespace {

constexpr float kUnchosenAlpha = 0.35f;

Roz::LeaderboardsNakamaSystem& Boards() { return *Game().leaderboardsNakamaSystem; }

// `title` lands in the middle of the sentence, as in "fetching global teams leaderboard".
void LogFetchError(const char* title, const std::exception& error) {
  Social::Logger().ErrorFormat("Something went wrong while fetching {1} leaderboard: {0}",
                               Roz::LogChannel::Leaderboard, Describe(error), title);
}

void ShowEither(bool first, SceneObject& one, SceneObject& other) {
  one.SetActive(first);
  other.SetActive(!first);
}

}  // namespace

void LeaderboardPanel::OnEnable() {
  MainMenuScreenBasePanel::OnEnable();
  constexpr PoolType kUsers = PoolType::LeaderboardUserListItem, kTeams = PoolType::LeaderboardTeamListItem;
  // Friends are looked up on the global board, where a recorded rank counts all players. By
  // position, the best friend shows 1 even if the board ranks them 5000.
  currentShownFriendsDict = {*friendsLeaderboardContainer, kUsers, LeaderboardList::Ranks::ByPosition};
  currentShownGlobalPlayersDict = {*playersLeaderboardContainer_Global, kUsers};
  currentShownLocalPlayersDict = {*playersLeaderboardContainer_Local, kUsers};
  currentShownGlobalTeamsDict = {*teamsLeaderboardContainer_Global, kTeams};
  currentShownLocalTeamsDict = {*teamsLeaderboardContainer_Local, kTeams};

  // A change of login status also brings the player to the friends tab from any other, since the
  // handler chooses that tab.
  WhileEnabled(CustomEvents::Get().FacebookLoginStatusChanged, [this] { OnFriendsTabClicked(); });
  WhileEnabled(friendsTabButton->onClick, [this] { OnFriendsTabClicked(); });
  WhileEnabled(playersTabButton->onClick, [this] { OnPlayersTabClicked(); });
  WhileEnabled(teamsTabButton->onClick, [this] { OnTeamsTabClicked(); });
  WhileEnabled(globalButton->onClick, [this] { OnGlobalButtonClicked(); });
  WhileEnabled(localButton->onClick, [this] { OnLocalButtonClicked(); });
  WhileEnabled(facebookLoginButton->onClick, [this] { OnFacebookButtonClicked(); });
  WhileEnabled(searchButton->onClick, [this] { OnSearchButtonClicked(); });
  localButtonText->SetText("Local");

  // Both pools must exist before the first tab is opened below, since taking a row of a kind
  // without a pool throws.
  EnsurePool(kUsers, userListItemTemplate, 100);
  EnsurePool(kTeams, teamListItemTemplate, 100);
  OnFriendsTabClicked();
}

void LeaderboardPanel::OnFocus() {
  Game().UISystem->HideOverlay(OverlayType::CurrencyOverlay);
  Game().analytics->ScreenViewed(AnalyticConstants::LEADERBOARDSCREEN, {});
}

void LeaderboardPanel::OnFriendsTabClicked() {
  // The answer may come after the panel is gone, so the callback holds a handle and checks it
  // instead of relying on `this`.
  Game().socialConnectSystem->IsSignedIn(PlatformType::Facebook, [self = Handle(this)](bool signedIn) {
    if (!self) return;
    ShowEither(signedIn, *self->friendsHolder_Connected, *self->friendsHolder_NotConnected);
    if (signedIn) self->GetFriendsLeaderboard();
  });
  ChooseTab(Tabs::Friends);
}

void LeaderboardPanel::OnPlayersTabClicked() {
  // The tab must be chosen first, because ChooseFilter looks at currentTab to decide which filter
  // to store and which board to fetch. The other way round, coming from Teams would overwrite the
  // teams filter with the players' one.
  ChooseTab(Tabs::Players);
  ChooseFilter(currentActivePlayersFilter);
}

void LeaderboardPanel::OnTeamsTabClicked() {
  ChooseTab(Tabs::Teams);
  ChooseFilter(currentActiveTeamsFilter);
}

void LeaderboardPanel::ChooseTab(Tabs tab) {
  currentTab = tab;
  // The pairs stand in the order of Tabs, whose value is passed as the index: Teams is 2, the
  // third pair.
  ShowTab(int(tab), {{*friendsTabButton, *friendsHolder},
                     {*playersTabButton, *playersHolder},
                     {*teamsTabButton, *TeamsHolder}});
  ShowEither(tab == Tabs::Friends, *searchFilter, *buttonsFilter);
}

void LeaderboardPanel::ChooseFilter(ActiveFilter filter) {
  const bool global = filter == ActiveFilter::Global;
  // Players and teams each remember their own filter, so returning to a tab restores its last
  // choice. On Friends neither branch runs and nothing is fetched.
  if (currentTab == Tabs::Players) {
    currentActivePlayersFilter = filter;
    ShowEither(global, *playersLeaderboard_Global, *playersLeaderboard_Local);
    global ? GetGlobalUsersLeaderboard() : GetLocalUsersLeaderboard();
  } else if (currentTab == Tabs::Teams) {
    currentActiveTeamsFilter = filter;
    ShowEither(global, *teamsLeaderboard_Global, *teamsLeaderboard_Local);
    global ? GetGlobalTeamsLeaderboard() : GetLocalTeamsLeaderboard();
  }
  // Both tabs share these buttons, so they are tinted on every call. Going from Players on Local
  // to Teams on Global puts the global button back to 1 and the local one to 0.35.
  globalButton->Object().Get<CanvasGroup>()->alpha = global ? 1 : kUnchosenAlpha;
  localButton->Object().Get<CanvasGroup>()->alpha = global ? kUnchosenAlpha : 1;
}

void LeaderboardPanel::OnFacebookButtonClicked() { LinkAccount(PlatformType::Facebook, "Leaderboard_Panel"); }

Task<> LeaderboardPanel::GetFriendsLeaderboard() {
  try {
    const Roz::NakamaSystem& backend = *Game().nakamaSystem;
    const Nakama::ApiFriendList friends = co_await backend.Client().ListFriendsAsync(backend.Session(), 100);
    // OwnerRecords holds the records of the owners asked for, here the friends, rather than a page
    // from the top of the board.
    const auto reply = co_await Boards().GetRecordsAsync(Constants::USER_LEADERBOARD_GLOBAL_ID, friends);
    // The panel may have been destroyed during either wait. Nothing between the first wait and
    // this check uses its members.
    if (!IsAlive()) co_return;
    currentShownFriendsDict.SetFailed(false);
    currentShownFriendsDict.Show(BestFirst(reply.OwnerRecords));
  } catch (const std::exception& error) {
    LogFetchError("friends", error);
    // Rows from an earlier fetch stay in place; the failure notice appears only if there are none.
    if (IsAlive()) currentShownFriendsDict.SetFailed(true);
  }
}

void LeaderboardPanel::GetGlobalUsersLeaderboard() {
  GetLeaderboard(Constants::USER_LEADERBOARD_GLOBAL_ID, &currentShownGlobalPlayersDict, "global players");
}

void LeaderboardPanel::GetLocalUsersLeaderboard() {
  GetLeaderboard(Constants::USER_LEADERBOARD_REGION_ID(), &currentShownLocalPlayersDict, "local players");
}

void LeaderboardPanel::GetGlobalTeamsLeaderboard() {
  GetLeaderboard(Constants::TEAM_LEADERBOARD_GLOBAL_ID, &currentShownGlobalTeamsDict, "global teams");
}

void LeaderboardPanel::GetLocalTeamsLeaderboard() {
  GetLeaderboard(Constants::TEAM_LEADERBOARD_REGION_ID(), &currentShownLocalTeamsDict, "local teams");
}

// `boardId` is taken by value because the coroutine outlives the call: a reference to a caller's
// temporary would dangle after the first wait. `list` points into the panel, so it may be used
// only after the IsAlive check.
Task<> LeaderboardPanel::GetLeaderboard(std::string boardId, LeaderboardList* list, const char* title) {
  LeaderboardList::Records records;
  bool failed = false;
  try {
    records = (co_await Boards().RefreshAsync(boardId)).Records;
  } catch (const std::exception& error) {
    failed = true;
    // GetRecords needs no wait, so a failed refresh can still fill the list with whatever it
    // returns.
    records = Boards().GetRecords(boardId);
    LogFetchError(title, error);
  }
  if (!IsAlive()) co_return;
  // The two are independent: after a failure with records to show, the rows appear and the notice
  // stays hidden, since it needs an empty container.
  list->SetFailed(failed);
  list->Show(records);
}

}  // namespace Vorne::Client

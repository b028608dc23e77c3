/*
 * Chooses the inner panel from the player's level and the team held by the teams client. Enabling
 * the page draws at once from what is already known, then refreshes; gaining focus starts a
 * polling loop that runs until focus is lost or the page is disabled. Each refresh, and each join,
 * leave or creation, leads to ShowProperInnerPanel, which reads the level and hands over to
 * ShowInnerPanel. Failures travel the same way with `reached` false, so a panel already chosen can
 * stay up.
 */
#include "social/teams/teams_panel.h"

#include <utility>

#include "frame/startup/data_system.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/day/merge_system.h"
#include "services/attribution/analytic_constants.h"
#include "social/chat/my_team_panel.h"
#include "social/social_services.h"
#include "social/teams/create_team_panel.h"
#include "social/teams/no_team_panel.h"
#include "social/teams/team_metadata.h"

namespace Vorne::Client {

using namespace Social;

namespace {

constexpr double kPollSeconds = 5;
constexpr int kLevelForTeams = 3;

// The number of the day to play, as this run last knew it.
std::optional<int> KnownLevel() {
  // Without a known last day there is no level at all, rather than a 0 that would pass for a
  // beginner's.
  const DayRef last = Game().mergeSystem->KnownLastDay();
  return last ? std::optional(MergeSystem::NextDayNumber(*last)) : std::nullopt;
}

}  // namespace

void TeamsPanel::OnEnable() {
  MainMenuScreenBasePanel::OnEnable();
  WhileEnabled(noTeamPanel->createTeamPanel->OnTeamCreated,
               [this](Roz::ITeam& team) { OnCreatedTeam(team); });
  WhileEnabled(CustomEvents::Get().OnLeftTeam, [this](const std::string& id) { OnLeftTeam(id); });
  WhileEnabled(CustomEvents::Get().OnJoinedTeam, [this](const std::string& id) { OnJoinedTeam(id); });
  ShowInnerPanel(KnownLevel(), true);
  RefreshOnce();
}

void TeamsPanel::OnFocus() {
  _refreshTeams = true;
  // Each loop gets a token of its own. The flag alone could not stop an older loop: losing and
  // regaining focus within its 5 second pause would set the flag back to true before it looked.
  std::exchange(_cts, {}).Cancel();
  RefreshTeams(_cts);
  Game().UISystem->HideOverlay(OverlayType::CurrencyOverlay);
  Game().analytics->ScreenViewed(AnalyticConstants::TEAMSSCREEN, {});
}

void TeamsPanel::OnUnFocus() {
  _refreshTeams = false;
  _cts.Cancel();
}

Task<> TeamsPanel::RefreshOnce() {
  try {
    co_await Teams().RefreshAsync();
    ShowProperInnerPanel();
  } catch (const std::exception& error) {
    Logger().Warn(Describe(error));
    ShowProperInnerPanel(false);
  }
}

Task<> TeamsPanel::RefreshTeams(Cancellation cts) {
  for (int failuresInARow = 0; _refreshTeams && !cts.IsCanceled();) {
    try {
      co_await Teams().RefreshAsync();
      CustomEvents::Get().OnTeamsRefresh.Raise();
      ShowProperInnerPanel();
      // Lets the next failure count as a first one again, with its immediate retry.
      failuresInARow = 0;
    } catch (const std::exception& error) {
      Logger().Warn(Describe(error));
      ++failuresInARow;
      ShowProperInnerPanel(false);
    }
    // One failure may be a hiccup, and is retried at once. A backend that is down gets the usual pause.
    if (failuresInARow != 1) co_await Delay(kPollSeconds, cts);
  }
}

Task<> TeamsPanel::ShowProperInnerPanel(bool reached) {
  // TryGetLevel reaches through the data system, so that is tested before the call; the page is
  // tested again after the wait.
  if (!IsAlive() || !Game().dataSystem) co_return;
  std::optional<int> level = co_await TryGetLevel();
  if (!IsAlive()) co_return;
  ShowInnerPanel(level ? level : KnownLevel(), reached);
}

// What needs no answer from the backend shows without one: the closed page of a beginner, and the team as
// last read.
void TeamsPanel::ShowInnerPanel(std::optional<int> level, bool reached) {
  const bool teamKnown = Teams().Team() != Roz::TeamNakamaSystem::UninitializedTeam();
  const bool available = level && *level >= kLevelForTeams;
  // At level 2 the choice is settled even with the team unread; from level 3 on, the team must
  // have been read too.
  const bool known = level && (!available || teamKnown);
  spinner->SetActive(!known && reached);
  unreachable->SetActive(!known && !reached);
  // Until a choice is possible, the inner panels and the header stay as they are.
  if (!known) return;

  // An available page gets here only with the team read, so anything but NoTeam is a real team.
  // The three panels below exclude one another.
  const bool member = available && Teams().Team() != Roz::TeamNakamaSystem::NoTeam();
  teamNotAvailablePanel->Object().SetActive(!available);
  noTeamPanel->Object().SetActive(available && !member);
  myTeamPanel->Object().SetActive(member);
  // The team as last read, which the player is told.
  if (member) myTeamPanel->ShowUnreachable(!reached);
  headerText->SetText(member ? "MY TEAM" : "TEAMS");
}

void TeamsPanel::OnJoinedTeam(const std::string& id) {
  ShowProperInnerPanel();
  Game().analytics->JoinedTeam(id);
}

void TeamsPanel::OnLeftTeam(const std::string& id) {
  ShowProperInnerPanel();
  Game().analytics->LeftTeam(id);
}

void TeamsPanel::OnCreatedTeam(Roz::ITeam& team) {
  ShowProperInnerPanel();
  const std::optional<TeamMetadata> metadata = TeamMetadata::FromJson(team.Metadata);
  // A level beyond 16 bits, such as 40000, is reported as 0, like metadata that cannot be read.
  const bool readable = metadata && std::in_range<int16_t>(metadata->MinLevel);
  if (!readable) Logger().Warn("Couldn't parse min level.");
  Game().analytics->CreatedTeam(team.Id, team.Name, team.Open ? "True" : "False",
                                readable ? metadata->MinLevel : 0, CreateTeamPanel::CreateTeamPrice);
}

}  // namespace Vorne::Client

/*
 * Fills the overlay with placeholder rows for the chosen tab. Opening it and clicking a tab both
 * end in SetScrollContent, which swaps the rows and recolours the tabs. Rows go back to the pool
 * on each switch and when the overlay is disabled.
 */
#include "social/leaderboards/tournaments_overlay.h"

#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "services/attribution/analytic_constants.h"

namespace Vorne::Client::Overlay {

void TournamentsOverlay::OnEnable() {
  WhileEnabled(closeButton->onClick, [this] { onCloseClicked(); });
  WhileEnabled(battleTabButton->onClick, [this] { onBattleTabClick(); });
  WhileEnabled(teamTabButton->onClick, [this] { onTeamTabClick(); });
  EnsurePool(PoolType::TournamentsListItem, listItemTemplate, 30);
  // Needs the pool made above. The overlay opens on Battle, whatever tab was last in use.
  onBattleTabClick();
  GameCoordinator::Instance().analytics->ScreenViewed(AnalyticConstants::TOURNAMENTSSCREEN, {});
}

void TournamentsOverlay::onCloseClicked() { GameCoordinator::Instance().UISystem->HideOverlay(type()); }

void TournamentsOverlay::SetScrollContent(TournamentTabs tab) {
  // Without this the rows would pile up: 10 for Battle, then 5 more for Team, would show 15.
  ClearScrollContent();
  SetTabColors(tab);
  for (int seats = tab == TournamentTabs::Battle ? 10 : 5; seats > 0; --seats)
    TakeRow<TournamentsListItem>(*scrollContent).Init("test");
}

void TournamentsOverlay::SetTabColors(TournamentTabs tab) {
  constexpr Color kActive{0, 1, 0, 1};
  // Both tabs are coloured each time, so the one just left turns white again.
  battleTabButton->targetGraphic->color = tab == TournamentTabs::Battle ? kActive : kWhite;
  teamTabButton->targetGraphic->color = tab == TournamentTabs::Team ? kActive : kWhite;
}

}  // namespace Vorne::Client::Overlay

#pragma once

#include "frame/ui/views.h"
#include "platform/ui/button.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client::Overlay {

enum class TournamentTabs { Battle, Team };

// A seat in a tournament. It shows nothing of its content.
class TournamentsListItem final : public PooledRow<PoolType::TournamentsListItem> {
 public:
  void Init(const std::string& /*content*/) {}
};

// No tournaments are held: each tab shows a fixed number of empty seats, and nothing is fetched.
class TournamentsOverlay final : public BaseOverlay {
 public:
  TournamentTabs currentTab = TournamentTabs::Battle;
  Handle<Button> closeButton, battleTabButton, teamTabButton;
  Handle<RectTransform> scrollContent;
  Template listItemTemplate;

  OverlayType type() const override { return OverlayType::TournamentsOverlay; }

 private:
  void OnEnable() override;
  void OnDisable() override { ClearScrollContent(); }

  void onBattleTabClick() { SetScrollContent(currentTab = TournamentTabs::Battle); }
  void onTeamTabClick() { SetScrollContent(currentTab = TournamentTabs::Team); }
  void onCloseClicked();
  void SetScrollContent(TournamentTabs tab);
  void ClearScrollContent() { ReturnRows(*scrollContent); }
  void SetTabColors(TournamentTabs tab);
};

}  // namespace Vorne::Client::Overlay

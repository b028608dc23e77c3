#pragma once

#include "frame/ui/views.h"
#include "kit/backend/team_records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/busy_flag.h"

namespace Vorne::Client {

// One team and its members by score. From here the player joins it, leaves it or deletes it.
class ViewTeamOverlay final : public BaseOverlay {
 public:
  Handle<Button> closeButton, joinButton, leaveButton;
  // Stands in for joinButton while the player's request waits; it does nothing.
  Handle<Button> pendingButton;
  Handle<RectTransform> scrollContent;
  Template listItemTemplate;
  Handle<Text> capacityText, typeText, minLevelText, nameText, descriptionText, totalScoreText;
  Handle<Image> logo;

  // Opens the overlay on that team.
  static void Show(Roz::TeamRef team);
  // "12/50"
  static std::string CapacityText(Roz::ITeam& team);

  OverlayType type() const override { return OverlayType::ViewTeamOverlay; }
  void Init(Roz::TeamRef team);
  void OnFocus() override { SetMembers(_team); }

 private:
  using Members = std::vector<Nakama::ApiGroupUser>;

  void OnEnable() override;
  void OnDisable() override;

  void SetButtons();
  void SetType(bool isOpen) { typeText->SetText(isOpen ? "Open" : "Close"); }
  Task<> SetMembers(Roz::TeamRef team);
  void ShowMembers(const Members& members, std::vector<Nakama::ApiLeaderboardRecord> records);

  Task<> OnJoinClick();
  Task<> OnLeaveClick();
  void OnCloseClick();
  // Who leads once the player has left.
  struct Successor {
    std::string id;
    // Their state now; each promotion raises it by one, up to superadmin.
    int state = Nakama::GroupState::kSuperadmin;
  };
  static Successor FindNewSuperAdmin();
  static bool HasAnotherSuperAdmin();
  void AskDeleteTeam();
  Task<> DeleteTeam();

  Roz::TeamRef _team;
  int _teamMinLevel = 0;
  // Joining, leaving or deleting.
  BusyFlag changing_;
};

}  // namespace Vorne::Client

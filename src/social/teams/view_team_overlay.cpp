/*
 * Presents one team and carries out joining, leaving and deleting it. Show opens the overlay and
 * Init fills it from the team record, while SetMembers waits for the members and their leaderboard
 * records and builds the rows. Join, leave and delete share one busy flag, so that only one of
 * them runs at a time. Once the backend accepts a change, the overlay closes and OnJoinedTeam or
 * OnLeftTeam tells the other views.
 */
#include "social/teams/view_team_overlay.h"

#include <algorithm>

#include "frame/startup/constants.h"
#include "frame/startup/data_system.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "kit/backend/leaderboard_metadata.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "platform/backend/log_failure.h"
#include "social/leaderboards/record_figures.h"
#include "social/lists/list_notice.h"
#include "social/social_services.h"
#include "social/teams/team_metadata.h"
#include "social/teams/view_team_list_item.h"

namespace Vorne::Client {

using namespace Social;
using namespace Nakama::GroupState;

namespace {

bool IsPlayersTeam(Roz::ITeam& team) { return team.Id == Teams().Team()->Id; }

// Those who are in the team, as opposed to asking or banned.
Task<std::vector<Nakama::ApiGroupUser>> CollectMembers(Roz::TeamRef team) {
  // The player's own team is answered from the members the client already holds; other teams are
  // requested.
  std::vector<Nakama::ApiGroupUser> members;
  if (IsPlayersTeam(*team))
    for (const auto& [id, member] : Teams().TeamMembers()) members.push_back(member);
  // The members of a team founded a moment ago are not known before the next refresh.
  if (members.empty()) members = (co_await Teams().GetTeamMembersAsync(*team)).GroupUsers;
  // Nakama numbers superadmin 0, admin 1, member 2 and join request 3, so a request is dropped as
  // greater than kMember.
  std::erase_if(members,
                [](const auto& member) { return member.State < kSuperadmin || member.State > kMember; });
  co_return members;
}

void ShowError() { Game().UISystem->ShowPopup(PopupType::ErrorPopup); }

void ReportFailure(const std::exception& error) {
  ShowError();
  Logger().Error(Describe(error));
}

}  // namespace

void ViewTeamOverlay::Show(Roz::TeamRef team) {
  Game().UISystem->ShowOverlay(OverlayType::ViewTeamOverlay,
                               [team](IOverlay& overlay) { overlay.As<ViewTeamOverlay>().Init(team); });
}

std::string ViewTeamOverlay::CapacityText(Roz::ITeam& team) {
  return fmt::format("{0}/{1}", team.EdgeCount, team.MaxCount);
}

void ViewTeamOverlay::OnEnable() {
  WhileEnabled(closeButton->onClick, [this] { OnCloseClick(); });
  WhileEnabled(joinButton->onClick, [this] { OnJoinClick(); });
  WhileEnabled(leaveButton->onClick, [this] { Nakama::LogFailure(OnLeaveClick()); });
  EnsurePool(PoolType::ViewTeamListItem, listItemTemplate, 20);
}

void ViewTeamOverlay::OnDisable() { ReturnRows(*scrollContent); }

void ViewTeamOverlay::Init(Roz::TeamRef team) {
  _team = std::move(team);
  SetButtons();
  capacityText->SetText(CapacityText(*_team));
  // Unreadable metadata gives level 0, which turns away no player of level 0 or higher.
  _teamMinLevel = TeamMetadata::FromJson(_team->Metadata).value_or(TeamMetadata{}).MinLevel;
  minLevelText->SetText(std::to_string(_teamMinLevel));
  nameText->SetText(_team->Name);
  descriptionText->SetText(_team->Description);
  logo->sprite = TeamLogo(_team->Icon);
  SetType(_team->Open);
}

void ViewTeamOverlay::SetButtons() {
  const auto& memberships = Teams().MembershipStatus();
  const bool pending = std::any_of(memberships.begin(), memberships.end(), [this](const auto& membership) {
    return membership.State == kJoinRequest && membership.Group.Id == _team->Id;
  });
  // A pending request outranks membership, so at most one of the three buttons shows. A full team,
  // say 30 of 30, shows none to a player who is neither in it nor asking.
  const bool own = !pending && IsPlayersTeam(*_team);
  pendingButton->Object().SetActive(pending);
  leaveButton->Object().SetActive(own);
  joinButton->Object().SetActive(!pending && !own && _team->EdgeCount != _team->MaxCount);
}

Task<> ViewTeamOverlay::SetMembers(Roz::TeamRef team) {
  const Handle<ListNotice> notice = ListNotice::Of(*scrollContent);
  try {
    // The members come first, because their ids select the records to ask for.
    const Members members = co_await CollectMembers(team);
    std::vector<std::string> ids;
    for (const Nakama::ApiGroupUser& member : members) ids.push_back(member.User.Id);
    const auto scores =
        co_await Game().leaderboardsNakamaSystem->GetRecordsAsync(Constants::USER_LEADERBOARD_GLOBAL_ID, ids);
    // Closing during the wait has already returned the rows; adding more would leave strays in a
    // closed overlay.
    if (!IsActiveAndEnabled()) co_return;
    notice->state = ListNotice::State::Loaded;
    ShowMembers(members, BestFirst(scores.OwnerRecords));
  } catch (const std::exception& error) {
    Logger().Warn(Describe(error));
    if (notice) notice->state = ListNotice::State::Failed;
  }
}

void ViewTeamOverlay::ShowMembers(const Members& members, std::vector<Nakama::ApiLeaderboardRecord> records) {
  int64_t total = 0;
  // The records lead, best first, so their index is the rank. A member without a record gets no
  // row.
  for (int order = 0; order < int(records.size()); ++order) {
    const Nakama::ApiLeaderboardRecord& record = records[order];
    // Tried one by one, so that a bad record costs its own row and not the whole list.
    try {
      const auto member = std::find_if(members.begin(), members.end(),
                                       [&](const auto& each) { return each.User.Id == record.OwnerId; });
      if (member == members.end()) throw InvalidOperationException(record.OwnerId + " is no member.");
      // A record without metadata counts 0 whatever its score, and so does a score that is no
      // 32-bit integer.
      const int score = record.Metadata.empty() ? 0 : ParseInt32(record.Score).value_or(0);
      total += score;
      TakeRow<ViewTeamListItem>(*scrollContent)
          .Init(order, *member, score, Roz::LeaderboardUserMetadata::FromJson(record.Metadata).Likes);
    } catch (const std::exception& error) {
      Logger().Error("Can't collect member data: " + Describe(error));
    }
  }
  totalScoreText->SetText(std::to_string(total));
}

Task<> ViewTeamOverlay::OnJoinClick() {
  const auto work = changing_.TryBegin();
  if (!work) co_return;
  try {
    // Read inside the try, so a level that cannot be read shows the error popup instead of
    // joining.
    if (co_await Game().dataSystem->GetLevel() < _teamMinLevel) {
      ShowNotice({.title = "Not successful",
                  .message = "Your level must be at least " + std::to_string(_teamMinLevel)});
      co_return;
    }
    co_await Teams().JoinTeamAsync(_team->Id);
    if (!_team->Open) Play(SoundType::TeamJoinRequestReceivedSFX);
    OnCloseClick();
    CustomEvents::Get().OnJoinedTeam.Raise(_team->Id);
  } catch (const std::exception& error) {
    ReportFailure(error);
  }
}

Task<> ViewTeamOverlay::OnLeaveClick() {
  const auto work = changing_.TryBegin();
  const size_t memberCount = Teams().TeamMembers().size();
  // An empty list means that the members are not known yet, so none of the cases below can be
  // chosen.
  if (!work || memberCount == 0) co_return;
  // A lone leader has no one to hand the team to, so its deletion is offered. Asking only opens
  // the popup, and the busy flag is free again when DeleteTeam takes it.
  if (memberCount == 1) co_return Teams().IsSuperadmin() ? AskDeleteTeam() : ShowError();
  try {
    // Another leader keeps the team: the player only leaves. A retry after a leave that lost its connection
    // finds the successor promoted already.
    if (Teams().IsSuperadmin() && !HasAnotherSuperAdmin()) {
      // Someone else is in the team, so there is always a successor.
      const Successor successor = FindNewSuperAdmin();
      // A promotion is one step: member to admin, admin to superadmin.
      for (int step = successor.state; step > kSuperadmin; --step)
        co_await Teams().PromoteUsersAsync(_team->Id, {successor.id});
    }
    // Comes after the handover, because the right to promote ends with the membership.
    co_await Teams().LeaveTeamAsync(*_team);
    CustomEvents::Get().OnLeftTeam.Raise(_team->Id);
    OnCloseClick();
  } catch (const std::exception& error) {
    ReportFailure(error);
  }
}

// A plain member first, else an admin: a leave cut off between the two promotions leaves the successor an
// admin, and the retry finishes the handover.
ViewTeamOverlay::Successor ViewTeamOverlay::FindNewSuperAdmin() {
  // Lower ranks have higher numbers, so the greatest state wins: of states 1, 2 and 2 the first 2
  // is taken, and two promotions bring it to 0.
  Successor successor;
  for (const auto& [id, member] : Teams().TeamMembers())
    if (id != PlayerId() && member.State > successor.state) successor = {id, member.State};
  return successor;
}

bool ViewTeamOverlay::HasAnotherSuperAdmin() {
  const auto& members = Teams().TeamMembers();
  return std::any_of(members.begin(), members.end(), [](const auto& entry) {
    return entry.first != PlayerId() && entry.second.State == kSuperadmin;
  });
}

void ViewTeamOverlay::AskDeleteTeam() {
  // The answer can come after the overlay is gone, hence the handle. The popup is dismissed either
  // way.
  const auto confirm = [self = Handle(this)](IPopup& popup) {
    if (self) Nakama::LogFailure(self->DeleteTeam());
    GeneralPopup::Dismiss(popup);
  };
  Game().UISystem->ShowPopup(PopupType::GeneralPopup, [confirm](IPopup& popup) {
    GeneralPopup& prompt = popup.As<GeneralPopup>();
    prompt.SetSize(1000, 600);
    prompt.SetContent("Are you sure?", "Team will be deleted!", confirm, "Yes", GeneralPopup::Dismiss, "No",
                      GeneralPopup::Dismiss);
  });
}

// Has no catch of its own: a failed deletion is left to LogFailure, and the overlay stays open
// with no event raised.
Task<> ViewTeamOverlay::DeleteTeam() {
  const auto work = changing_.TryBegin();
  if (!work) co_return;
  co_await Teams().DeleteTeamAsync(_team->Id);
  OnCloseClick();
  CustomEvents::Get().OnLeftTeam.Raise(_team->Id);
}

void ViewTeamOverlay::OnCloseClick() {
  // Once this overlay is gone, the open one would be another team's.
  if (IsAlive()) Game().UISystem->HideOverlay(type());
}

}  // namespace Vorne::Client

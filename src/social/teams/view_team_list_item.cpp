/*
 * Fills one row of the member list, whose rank picks the background.
 */
#include "social/teams/view_team_list_item.h"

namespace Vorne::Client {

void ViewTeamListItem::Init(int order, const Nakama::ApiGroupUser& member, int score, int likes) {
  SerOrder(order);
  playerName->SetText(member.User.Username);
  playerType->SetText("Leader");
  // The label is fixed and shows only for a superadmin.
  playerType->Object().SetActive(member.State == Nakama::GroupState::kSuperadmin);
  levelText->SetText(std::to_string(score));
  likeCountText->SetText(std::to_string(likes));
}

void ViewTeamListItem::SerOrder(int order) {
  const SpriteRef backgrounds[] = {firstMemberBg, secondMemberBg, thirdMemberBg, otherMemberBg};
  // Orders 0, 1 and 2 have their own backgrounds and the rest share the last: 7 becomes index 3,
  // while the text reads 8.
  orderMask->sprite = backgrounds[std::min(order, 3)];
  orderText->SetText(std::to_string(order + 1));
}

}  // namespace Vorne::Client

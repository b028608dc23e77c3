#pragma once

#include "platform/backend/records.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// A member in the team view.
class ViewTeamListItem final : public PooledRow<PoolType::ViewTeamListItem> {
 public:
  // Behind the rank.
  Handle<Image> orderMask;
  SpriteRef firstMemberBg, secondMemberBg, thirdMemberBg, otherMemberBg;
  Handle<Text> orderText, playerName, playerType, levelText, likeCountText;

  // `order` counts from 0.
  void Init(int order, const Nakama::ApiGroupUser& member, int score, int likes);

 private:
  void SerOrder(int order);
};

}  // namespace Vorne::Client

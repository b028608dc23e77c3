#pragma once

#include "kit/backend/team_records.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// A chat bubble: the player's on the right, everyone else's on the left.
class ChatMessageListItem final : public PooledRow<PoolType::ChatMessageListItem> {
 public:
  // Empty from the sending of a message until a refresh brings it.
  Roz::UserChannelMessage ChannelMessage;
  Handle<Text> sender, message;
  Handle<Image> messageBg, headerBg;
  SpriteRef myMessageBg, otherMessageBg, myHeaderBg, otherHeaderBg;
  Handle<LayoutGroup> layout;

  void Init(Roz::IUserChannelMessage& channelMessage);
  void InitMyMessage(const std::string& text) { Show("You", text, true); }
  void OnReturn() override { ChannelMessage = {}; }

 private:
  void Show(const std::string& senderName, const std::string& text, bool mine);
};

}  // namespace Vorne::Client

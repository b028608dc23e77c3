/*
 * Fills a pooled chat bubble from a channel message, choosing the name, sprites and side by
 * whether the player sent it.
 */
#include "social/chat/chat_message_list_item.h"

#include "social/chat/chat_content.h"
#include "social/social_services.h"

namespace Vorne::Client {

using namespace Social;

void ChatMessageListItem::Init(Roz::IUserChannelMessage& channelMessage) {
  ChannelMessage = channelMessage;
  // A message without readable text gives an empty bubble.
  const std::string text = ReadChatText(channelMessage).value_or("");
  if (channelMessage.SenderId == PlayerId()) return InitMyMessage(text);

  // The team's listing supplies the name of a present member; for someone who has left, only the
  // name stored with the message remains.
  const auto member = Teams().TeamMembers().find(channelMessage.SenderId);
  const bool hasLeft = member == Teams().TeamMembers().end();
  Show(hasLeft ? channelMessage.Username : member->second.User.Username, text, false);
}

void ChatMessageListItem::Show(const std::string& senderName, const std::string& text, bool mine) {
  sender->SetText(senderName);
  message->SetText(text);
  messageBg->sprite = mine ? myMessageBg : otherMessageBg;
  headerBg->sprite = mine ? myHeaderBg : otherHeaderBg;
  layout->SetAlignment(mine ? Anchor::kRight : Anchor::kLeft);
}

}  // namespace Vorne::Client

/*
 * Writes and reads the JSON of a chat message: "hi" from user "u1" travels as {"u1":"hi"}.
 */
#include "social/chat/chat_content.h"

#include "platform/core/json.h"

namespace Vorne::Client {

std::string MakeChatContent(const std::string& senderId, const std::string& text) {
  return ToJsonText(Json::object({{senderId, text}}));
}

std::optional<std::string> ReadChatText(const Nakama::ApiChannelMessage& message) {
  const std::optional<Json> content = TryParseJson(message.Content);
  if (!content || !content->is_object()) return std::nullopt;
  const auto text = content->find(message.SenderId);
  // Text filed under an id other than the sender's counts as none, as does a value that is not a
  // string.
  if (text == content->end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

}  // namespace Vorne::Client

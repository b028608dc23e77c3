#pragma once

// The content of a chat message: a JSON object that holds the text under the sender's user id.

#include <optional>

#include "platform/backend/records.h"

namespace Vorne::Client {

std::string MakeChatContent(const std::string& senderId, const std::string& text);
// Nothing when the message carries no text of its sender.
std::optional<std::string> ReadChatText(const Nakama::ApiChannelMessage& message);

}  // namespace Vorne::Client

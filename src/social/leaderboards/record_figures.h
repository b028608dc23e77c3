#pragma once

// A leaderboard record carries its numbers as text.

#include <optional>

#include "platform/backend/records.h"

namespace Vorne::Client {

// Nothing unless the text is a 32-bit integer.
std::optional<int> ParseInt32(const std::string& text);

// By score, highest first; equal scores keep their order. The records of chosen owners come in no useful one.
std::vector<Nakama::ApiLeaderboardRecord> BestFirst(std::vector<Nakama::ApiLeaderboardRecord> records);

}  // namespace Vorne::Client

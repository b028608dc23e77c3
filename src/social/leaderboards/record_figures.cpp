/*
 * Turns the textual numbers of records into integers and orders records by them.
 */
#include "social/leaderboards/record_figures.h"

#include <algorithm>
#include <utility>

#include "platform/core/strings.h"

namespace Vorne::Client {

std::optional<int> ParseInt32(const std::string& text) {
  const std::optional<int64_t> number = ParseInteger(text);
  // Without the range check the cast would wrap: "4294967297" would become 1.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return int(*number);
}

std::vector<Nakama::ApiLeaderboardRecord> BestFirst(std::vector<Nakama::ApiLeaderboardRecord> records) {
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    // Compared as numbers, since as text "9" would beat "10". A score that cannot be read counts
    // as 0.
    return ParseInteger(a.Score).value_or(0) > ParseInteger(b.Score).value_or(0);
  });
  return records;
}

}  // namespace Vorne::Client

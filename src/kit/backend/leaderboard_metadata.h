#pragma once

#include <optional>
#include <string>

namespace Vorne::Roz {

// The metadata of a record on a player board.
struct LeaderboardUserMetadata {
  std::optional<std::string> Region;
  int Likes = 0;
  // Absent for a player in no team.
  std::optional<std::string> TeamName, TeamLogoIndex;

  std::string ToJson() const;
  // Other players write this text, so one that cannot be read gives an empty record rather than an error.
  static LeaderboardUserMetadata FromJson(const std::string& text);
};

// The metadata of a record on a team board, which the backend writes.
struct LeaderboardTeamMetadata {
  std::optional<std::string> Icon;

  // Text that cannot be read gives an empty record.
  static LeaderboardTeamMetadata FromJson(const std::string& text);
};

}  // namespace Vorne::Roz

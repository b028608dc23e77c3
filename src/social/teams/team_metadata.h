#pragma once

#include <optional>
#include <string>

namespace Vorne::Client {

// What a team's founder stores with it.
struct TeamMetadata {
  // The level that a player needs to join.
  int MinLevel = 0;

  std::string ToJson() const;
  // Nothing unless the text is a JSON object whose "min_entry", if it has one, is a 32-bit integer.
  static std::optional<TeamMetadata> FromJson(const std::string& text);
};

}  // namespace Vorne::Client

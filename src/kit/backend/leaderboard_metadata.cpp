/*
 * Turns leaderboard metadata into JSON text and back. The ReadMembers overloads bind keys to
 * fields, and both FromJson methods share ReadOrEmpty, which decides what unreadable text becomes.
 * A key changed in ToJson has to change in ReadMembers too.
 */
#include "kit/backend/leaderboard_metadata.h"

#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"

namespace Vorne::Roz {

void ReadMembers(const JsonReader& read, LeaderboardUserMetadata& metadata) {
  read("region", metadata.Region)("likes", metadata.Likes);
  read("teamName", metadata.TeamName)("teamlogoIndex", metadata.TeamLogoIndex);
}

void ReadMembers(const JsonReader& read, LeaderboardTeamMetadata& metadata) { read("icon", metadata.Icon); }

namespace {

template <class Metadata>
Metadata ReadOrEmpty(const std::string& text) {
  try {
    return JsonReader::Parse<Metadata>(text);
  } catch (const FormatException&) {
    // Gives likes 0 and no optional fields. Exceptions other than FormatException still reach the
    // caller.
    return {};
  }
}

}  // namespace

std::string LeaderboardUserMetadata::ToJson() const {
  Json json;
  // Absent fields leave their key out rather than writing null, while likes is written even when
  // 0.
  if (Region) json["region"] = *Region;
  json["likes"] = Likes;
  if (TeamName) json["teamName"] = *TeamName;
  if (TeamLogoIndex) json["teamlogoIndex"] = *TeamLogoIndex;
  return ToJsonText(json);
}

LeaderboardUserMetadata LeaderboardUserMetadata::FromJson(const std::string& text) {
  return ReadOrEmpty<LeaderboardUserMetadata>(text);
}

LeaderboardTeamMetadata LeaderboardTeamMetadata::FromJson(const std::string& text) {
  return ReadOrEmpty<LeaderboardTeamMetadata>(text);
}

}  // namespace Vorne::Roz

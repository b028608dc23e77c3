/*
 * Writes the minimum level as a JSON object and reads it back, refusing values that do not fit an
 * int.
 */
#include "social/teams/team_metadata.h"

#include <utility>

#include "platform/core/json.h"

namespace Vorne::Client {

namespace {

constexpr const char* kMinLevelKey = "min_entry";

}  // namespace

std::string TeamMetadata::ToJson() const { return ToJsonText({{kMinLevelKey, MinLevel}}); }

std::optional<TeamMetadata> TeamMetadata::FromJson(const std::string& text) {
  const std::optional<Json> json = TryParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  // An object without the key counts as level 0.
  const Json level = json->value(kMinLevelKey, Json(0));
  // Checked before the conversion, which would cut a large number down: 4294967301 would turn into
  // 5. A fraction such as 3.5 is neither integer kind and is refused.
  const bool fits = level.is_number_unsigned()
                        ? std::in_range<int>(level.get<uint64_t>())
                        : level.is_number_integer() && std::in_range<int>(level.get<int64_t>());
  if (!fits) return std::nullopt;
  return TeamMetadata{level.get<int>()};
}

}  // namespace Vorne::Client

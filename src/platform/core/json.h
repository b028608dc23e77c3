#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace Vorne {

// Nothing for text that is not JSON or is nested absurdly deep.
std::optional<Json> TryParseJson(std::string_view text);
// Whether the text is one whole JSON value; cheaper than parsing it, and safe at any depth.
bool IsJson(std::string_view text);
// Throws FormatException, whose message never quotes the text.
Json ParseJson(std::string_view text);
// Compact text. Invalid UTF-8 becomes replacement characters.
std::string ToJsonText(const Json& value);

}  // namespace Vorne

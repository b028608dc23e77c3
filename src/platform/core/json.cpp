#include "platform/core/json.h"

#include "platform/core/errors.h"

namespace Vorne {

std::optional<Json> TryParseJson(std::string_view text) {
  // Copying and printing recurse, so unbounded depth would let a peer overflow the stack.
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  Json value = Json::parse(text, watchDepth, false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

Json ParseJson(std::string_view text) {
  auto value = TryParseJson(text);
  if (!value) throw FormatException("The text is not valid JSON.");
  return std::move(*value);
}

std::string ToJsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Vorne

#include "platform/core/json.h"

#include "platform/core/errors.h"

namespace Vorne {

namespace {

// Copying and printing recurse, so unbounded depth would let a peer overflow the stack. Counted over the
// text beforehand: the parser's own callback would look through a list's items at the end of each of them.
bool IsNestedTooDeep(std::string_view text) {
  constexpr int kMaxDepth = 64;
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char character : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (character == '\\')
        escaped = true;
      else if (character == '"')
        inString = false;
    } else if (character == '"') {
      inString = true;
    } else if (character == '[' || character == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<Json> TryParseJson(std::string_view text) {
  if (IsNestedTooDeep(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

bool IsJson(std::string_view text) { return Json::accept(text); }

Json ParseJson(std::string_view text) {
  auto value = TryParseJson(text);
  if (!value) throw FormatException("The text is not valid JSON.");
  return std::move(*value);
}

std::string ToJsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Vorne

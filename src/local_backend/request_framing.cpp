/*
 * Looks for the blank line that ends the head, takes the first Content-Length among the header
 * lines above it, and compares that number with the count of bytes after the blank line.
 */
#include "local_backend/request_framing.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/strings.h"

namespace Vorne::LocalBackend {

bool HoldsWholeRequest(std::string_view bytes) {
  constexpr std::string_view kLineEnd = "\r\n", kLength = "content-length:";
  const size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == bytes.npos) return false;
  size_t bodyBytes = 0;
  // The request line is no header.
  for (size_t start = bytes.find(kLineEnd) + kLineEnd.size(); start < headEnd;) {
    // Always found, since the last header's own line end is where the match at headEnd starts.
    const size_t end = bytes.find(kLineEnd, start);
    const std::string_view line = bytes.substr(start, end - start);
    start = end + kLineEnd.size();
    if (line.size() < kLength.size() ||
        !std::ranges::equal(line.substr(0, kLength.size()), kLength,
                            [](char a, char b) { return std::tolower(uint8_t(a)) == b; }))
      continue;
    const std::string_view value = Trim(line.substr(kLength.size()));
    const auto [parsed, error] = std::from_chars(value.data(), value.data() + value.size(), bodyBytes);
    // Parsing stops at the first character that is no digit, so "12x" would otherwise leave 12
    // here.
    if (error != std::errc() || parsed != value.data() + value.size()) bodyBytes = 0;
    break;
  }
  return bytes.size() - (headEnd + 4) >= bodyBytes;
}

}  // namespace Vorne::LocalBackend

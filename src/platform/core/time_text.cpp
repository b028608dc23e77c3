#include "platform/core/time_text.h"

#include <ctime>

namespace Vorne {

namespace {

constexpr char kForm[] = "%Y-%m-%dT%H:%M:%SZ";

}  // namespace

std::string FormatUtcTime(int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[64];
  return {text, std::strftime(text, sizeof text, kForm, &parts)};
}

std::optional<int64_t> ParseUtcTime(const std::string& text) {
  std::tm parts{};
  if (!strptime(text.c_str(), kForm, &parts)) return std::nullopt;
  // The parser forgives short fields, trailing text and a 31 February; writing the time back shows them all.
  const int64_t time = timegm(&parts);
  return FormatUtcTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace Vorne

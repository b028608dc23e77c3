#include "platform/core/time_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>

namespace Vorne {

namespace {

constexpr char kForm[] = "%Y-%m-%dT%H:%M:%SZ";

// Not the locale's names, which strftime and strptime would take.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm UtcParts(int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return parts;
}

}  // namespace

std::string FormatUtcTime(int64_t unixSeconds) {
  const std::tm parts = UtcParts(unixSeconds);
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

std::string FormatHttpDate(int64_t unixSeconds) {
  const std::tm parts = UtcParts(unixSeconds);
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kWeekdays[parts.tm_wday], parts.tm_mday,
                     kMonths[parts.tm_mon], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::optional<int64_t> ParseHttpDate(const std::string& text) {
  std::tm parts{};
  char month[4] = {};
  if (std::sscanf(text.c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d GMT", &parts.tm_mday, month, &parts.tm_year,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6)
    return std::nullopt;
  const auto named =
      std::ranges::find_if(kMonths, [&](const char* name) { return name == std::string(month); });
  if (named == std::end(kMonths)) return std::nullopt;
  parts.tm_mon = int(named - std::begin(kMonths));
  parts.tm_year -= 1900;
  // As above: writing the time back shows a wrong weekday, a short field or trailing text.
  const int64_t time = timegm(&parts);
  return FormatHttpDate(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace Vorne

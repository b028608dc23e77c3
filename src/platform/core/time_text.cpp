#include "platform/core/time_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <vector>

namespace Vorne {

namespace {

constexpr char kForm[] = "%Y-%m-%dT%H:%M:%SZ";

// Not the locale's names, which strftime and strptime would take.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kWholeWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::tm UtcParts(int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  return parts;
}

// The three forms of HTTP's Date: the one every server sends now, and two older ones that a recipient must
// still read.
enum class DateForm { Fixed, Rfc850, Asctime };

std::string Formatted(DateForm form, int64_t unixSeconds) {
  const std::tm parts = UtcParts(unixSeconds);
  const int year = parts.tm_year + 1900;
  switch (form) {
    case DateForm::Fixed:
      return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kWeekdays[parts.tm_wday], parts.tm_mday,
                         kMonths[parts.tm_mon], year, parts.tm_hour, parts.tm_min, parts.tm_sec);
    case DateForm::Rfc850:
      return fmt::format("{}, {:02}-{}-{:02} {:02}:{:02}:{:02} GMT", kWholeWeekdays[parts.tm_wday],
                         parts.tm_mday, kMonths[parts.tm_mon], year % 100, parts.tm_hour, parts.tm_min,
                         parts.tm_sec);
    case DateForm::Asctime:
      return fmt::format("{} {} {:2} {:02}:{:02}:{:02} {:04}", kWeekdays[parts.tm_wday],
                         kMonths[parts.tm_mon], parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                         year);
  }
  return {};
}

// The fields of a date as read, loosely.
struct DateFields {
  int year = 0, day = 0, hour = 0, minute = 0, second = 0;
  char month[4] = {};
};

std::optional<DateFields> Fields(DateForm form, const std::string& text) {
  DateFields read;
  const char* in = text.c_str();
  int count = 0;
  switch (form) {
    case DateForm::Fixed:
      count = std::sscanf(in, "%*3s, %2d %3s %4d %2d:%2d:%2d GMT", &read.day, read.month, &read.year,
                          &read.hour, &read.minute, &read.second);
      break;
    case DateForm::Rfc850:
      count = std::sscanf(in, "%*9[A-Za-z], %2d-%3s-%2d %2d:%2d:%2d GMT", &read.day, read.month, &read.year,
                          &read.hour, &read.minute, &read.second);
      break;
    case DateForm::Asctime:
      count = std::sscanf(in, "%*3s %3s %2d %2d:%2d:%2d %4d", read.month, &read.day, &read.hour, &read.minute,
                          &read.second, &read.year);
      break;
  }
  if (count != 6) return std::nullopt;
  return read;
}

// The parser forgives short fields, trailing text and a 31 February, and reads no weekday; writing the time
// back in the same form shows them all.
std::optional<int64_t> ParseDate(DateForm form, const std::string& text) {
  const std::optional<DateFields> read = Fields(form, text);
  if (!read) return std::nullopt;
  const auto named =
      std::ranges::find_if(kMonths, [&](const char* name) { return name == std::string(read->month); });
  if (named == std::end(kMonths)) return std::nullopt;
  std::tm parts{};
  parts.tm_mday = read->day;
  parts.tm_mon = int(named - std::begin(kMonths));
  parts.tm_hour = read->hour;
  parts.tm_min = read->minute;
  parts.tm_sec = read->second;
  // Of a two-digit year's two centuries, a weekday holds in one at most: a century is 5 days off a whole
  // number of weeks.
  std::vector<int> years = {read->year};
  if (form == DateForm::Rfc850) years = {2000 + read->year, 1900 + read->year};
  for (const int year : years) {
    parts.tm_year = year - 1900;
    const int64_t time = timegm(&parts);
    if (Formatted(form, time) == text) return time;
  }
  return std::nullopt;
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

std::string FormatHttpDate(int64_t unixSeconds) { return Formatted(DateForm::Fixed, unixSeconds); }

std::optional<int64_t> ParseHttpDate(const std::string& text) {
  for (const DateForm form : {DateForm::Fixed, DateForm::Rfc850, DateForm::Asctime})
    if (const std::optional<int64_t> time = ParseDate(form, text)) return time;
  return std::nullopt;
}

}  // namespace Vorne

/*
 * Checks HTTP dates both ways: a moment is written in one fixed form, and the accepted spellings
 * are read back into seconds since 1970.
 */
#include "platform/core/time_text.h"

#include <gtest/gtest.h>

namespace Vorne {

namespace {

TEST(HttpDate, IsWrittenInItsOneFormAndReadInAnyOfHttpsThreeWithEnglishNames) {
  // 20,833 days and 8 hours after the start of 1970.
  constexpr int64_t kMoment = 1'800'000'000;
  EXPECT_EQ(FormatHttpDate(kMoment), "Fri, 15 Jan 2027 08:00:00 GMT");
  const struct {
    const char* text;
    int64_t moment;
  } dates[] = {
      {"Fri, 15 Jan 2027 08:00:00 GMT", kMoment},
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Friday, 15-Jan-27 08:00:00 GMT", kMoment},
      // The weekday tells the century of a two-digit year.
      {"Thursday, 15-Jan-70 08:00:00 GMT", 14 * 24 * 60 * 60 + 8 * 60 * 60},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
      {"Fri Jan 15 08:00:00 2027", kMoment},
      {"Sun Nov  6 08:49:37 1994", 784111777},
  };
  for (const auto& [text, moment] : dates) EXPECT_EQ(ParseHttpDate(text), moment) << text;
  // Some of these break the form, such as an hour of one digit or a lone day not padded to two
  // columns, others the calendar, such as 30 February. "Thursday, 15-Jan-27" fits no century near:
  // that day is a Friday in 2027 and was a Saturday in 1927.
  for (const char* text :
       {"", "Thu, 15 Jan 2027 08:00:00 GMT", "Fri, 15 Jan 2027 08:00:00 UTC",
        "Fri, 15 Jan 2027 08:00:00 GMT junk", "Fri, 15 Jan 2027 8:00:00 GMT", "Fri, 15 Jnr 2027 08:00:00 GMT",
        "Sat, 30 Feb 2027 08:00:00 GMT", "Fri, 15-Jan-27 08:00:00 GMT", "Thursday, 15-Jan-27 08:00:00 GMT",
        "Friday, 15-Jan-2027 08:00:00 GMT", "Friday, 15 Jan 2027 08:00:00 GMT", "Sun Nov 6 08:49:37 1994",
        "Fri Jan 15 08:00:00 2027 GMT", "Sat Jan 15 08:00:00 2027"})
    EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
}

}  // namespace

}  // namespace Vorne

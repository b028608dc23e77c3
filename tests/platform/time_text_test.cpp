#include "platform/core/time_text.h"

#include <gtest/gtest.h>

namespace Vorne {

namespace {

TEST(HttpDate, IsReadOnlyInItsOneFormAndEnglishNames) {
  constexpr int64_t kMoment = 1'800'000'000;
  EXPECT_EQ(FormatHttpDate(kMoment), "Fri, 15 Jan 2027 08:00:00 GMT");
  EXPECT_EQ(ParseHttpDate("Fri, 15 Jan 2027 08:00:00 GMT"), kMoment);
  EXPECT_EQ(ParseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"), 0);
  for (const char* text :
       {"", "Thu, 15 Jan 2027 08:00:00 GMT", "Fri, 15 Jan 2027 08:00:00 UTC",
        "Fri, 15 Jan 2027 08:00:00 GMT junk", "Fri, 15 Jan 2027 8:00:00 GMT", "Fri, 15 Jnr 2027 08:00:00 GMT",
        "Sat, 30 Feb 2027 08:00:00 GMT", "Friday, 15-Jan-27 08:00:00 GMT", "Fri Jan 15 08:00:00 2027"})
    EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
}

}  // namespace

}  // namespace Vorne

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vorne {

// "2021-03-04T05:06:07Z".
std::string FormatUtcTime(int64_t unixSeconds);
// Unix seconds. Nothing unless the text has exactly that form and names a real moment.
std::optional<int64_t> ParseUtcTime(const std::string& text);

// "Thu, 04 Mar 2021 05:06:07 GMT", the form of HTTP's Date header, in English whatever the locale.
std::string FormatHttpDate(int64_t unixSeconds);
// Unix seconds, from that form or either older one that HTTP still allows, "Thursday, 04-Mar-21 05:06:07 GMT"
// and "Thu Mar  4 05:06:07 2021". Nothing unless the text has exactly one of those forms and names a real
// moment, its weekday included.
std::optional<int64_t> ParseHttpDate(const std::string& text);

}  // namespace Vorne

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Vorne {

// "2021-03-04T05:06:07Z".
std::string FormatUtcTime(int64_t unixSeconds);
// Unix seconds. Nothing unless the text has exactly that form and names a real moment.
std::optional<int64_t> ParseUtcTime(const std::string& text);

}  // namespace Vorne

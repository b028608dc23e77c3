#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorne {

// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The length in UTF-16 code units, which is how the game's limits count.
size_t Utf16Length(std::string_view text);

std::string ToUpperAscii(std::string_view text);
// Without leading and trailing white space.
std::string_view Trim(std::string_view text);
// Nothing unless the whole text is one decimal number.
std::optional<int64_t> ParseInteger(std::string_view text);

// Percent-encodes everything but letters, digits and "-_.~"; a space becomes "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace Vorne

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorne {

// The standard alphabet, padded.
std::string EncodeBase64(std::string_view bytes);
// Takes the standard and the URL alphabet, padded or not. Nothing for any other text.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace Vorne

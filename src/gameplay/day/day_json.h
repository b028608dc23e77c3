#pragma once

#include <string_view>

#include "gameplay/day/day.h"

namespace Vorne::Client {

// The stored form of a day.
std::string DayToJson(const Day& day);
// Missing members stay empty. Throws FormatException for a text that does not describe a playable day.
DayRef DayFromJson(std::string_view text);

}  // namespace Vorne::Client

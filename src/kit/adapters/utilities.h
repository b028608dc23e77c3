#pragma once

#include <string>

#include "platform/device/system_language.h"

namespace Vorne::Roz::Utilities {

// The region code of the leaderboards, in upper case; "EN" for an unknown language.
std::string Get2LetterISOCodeFromSystemLanguage(SystemLanguage language);

}  // namespace Vorne::Roz::Utilities

#include "kit/adapters/utilities.h"

#include <iterator>

namespace Vorne::Roz::Utilities {

std::string Get2LetterISOCodeFromSystemLanguage(SystemLanguage language) {
  // In the order of the enumeration. These name stored boards, so the odd ones (BY, IW, IN, SH, CN) must
  // stay.
  constexpr const char* kCodes[] = {"AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN",
                                    "ET", "FO", "FI", "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT",
                                    "JA", "KO", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "SH", "SK",
                                    "SL", "ES", "SV", "TH", "TR", "UK", "VI", "CN", "CN"};
  static_assert(std::size(kCodes) == size_t(SystemLanguage::Unknown));
  return size_t(language) < std::size(kCodes) ? kCodes[size_t(language)] : "EN";
}

}  // namespace Vorne::Roz::Utilities

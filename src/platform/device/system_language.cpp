/*
 * Maps a two-letter language code to the enumeration by its position in a table, so "en", at index
 * 10, becomes English. Matching is exact: "EN", "en-US" and an empty code all give Unknown.
 */
#include "platform/device/system_language.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Vorne {

SystemLanguage SystemLanguageOf(std::string_view isoCode) {
  // In the order of the enumeration. A bare code cannot tell simplified from traditional Chinese.
  constexpr std::string_view kCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                         "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                         "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                         "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
  // Catches a missing or extra code, but not two that are swapped.
  static_assert(std::size(kCodes) == size_t(SystemLanguage::ChineseSimplified));
  // Aliases without a slot in the table; "no" and "sr" are found by the search.
  if (isoCode == "nb" || isoCode == "nn") return SystemLanguage::Norwegian;
  if (isoCode == "hr" || isoCode == "bs") return SystemLanguage::SerboCroatian;
  const auto found = std::find(std::begin(kCodes), std::end(kCodes), isoCode);
  return found == std::end(kCodes) ? SystemLanguage::Unknown : SystemLanguage(found - kCodes);
}

}  // namespace Vorne

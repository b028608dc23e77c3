/*
 * Numbers the languages that SystemLanguageOf can answer with, Unknown standing for the rest.
 */
#pragma once

#include <string_view>

namespace Vorne {

enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  // SystemLanguageOf counts the values before this one against its code table, so a language
  // inserted above needs its code at the same index there.
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

// The language of a lower-case ISO 639 code, such as Host::Language() gives.
SystemLanguage SystemLanguageOf(std::string_view isoCode);

}  // namespace Vorne

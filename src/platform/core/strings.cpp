/*
 * Converts between UTF-8 and code points, and trims, parses and escapes text without consulting
 * the locale. Decoding and UTF-16 counting share TakeCharacter, so they agree on what an invalid
 * byte counts as.
 */
#include "platform/core/strings.h"

#include <fmt/core.h>

#include <charconv>

namespace Vorne {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one character and drops its bytes from the text.
char32_t TakeCharacter(std::string_view& text) {
  // The high bits of the first byte give the length. Zero marks a byte that cannot start a
  // character, such as a continuation byte.
  const auto lead = uint8_t(text[0]);
  const size_t length = lead < 0x80   ? 1
                        : lead < 0xC0 ? 0
                        : lead < 0xE0 ? 2
                        : lead < 0xF0 ? 3
                        : lead < 0xF8 ? 4
                                      : 0;
  bool valid = length > 0 && length <= text.size();
  // The mask strips the length bits: in C3 A9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; valid && i < length; ++i) {
    valid = (text[i] & 0xC0) == 0x80;
    character = character << 6 | (text[i] & 0x3F);
  }
  // The smallest value for each length rules out overlong forms: C0 80 decodes to 0, below 0x80.
  // Surrogates and values past 0x10FFFF are refused too.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  valid = valid && character >= kSmallest[length] && character <= 0x10FFFF && (character & ~0x7FFu) != 0xD800;
  // Dropping a single byte after an error lets the next one start a character, and ensures that
  // callers' loops end.
  text.remove_prefix(valid ? length : 1);
  return valid ? character : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr uint8_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t c : text) {
    const int extra = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // U+20AC has two extra bytes: E0 | 2 gives E2, then 82 and AC follow.
    bytes += char(kLeads[extra] | c >> (6 * extra));
    for (int i = extra - 1; i >= 0; --i) bytes += char(0x80 | ((c >> (6 * i)) & 0x3F));
  }
  return bytes;
}

size_t Utf16Length(std::string_view text) {
  // Characters above U+FFFF take a surrogate pair in UTF-16, hence two units.
  size_t units = 0;
  while (!text.empty()) units += TakeCharacter(text) > 0xFFFF ? 2 : 1;
  return units;
}

std::string ToUpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return upper;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlank);
  // The result points into the caller's text, which must outlive it.
  return first == text.npos ? std::string_view()
                            : text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

std::optional<int64_t> ParseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing text as in "12a" stops the parse early, and a number beyond 64 bits is an error; both
  // give nothing.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    // The cast keeps bytes above 0x7F from turning negative, so C3 prints as %C3.
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
  }
  return escaped;
}

}  // namespace Vorne

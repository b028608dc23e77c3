/*
 * Turns UTF-8 text into sized characters, breaks them into lines and, on request, cuts the result
 * to a box. The constructor decodes, strips size tags and breaks in one pass; Size and Truncate
 * then work on the lines it left. A line is an index range into the shared characters, and x
 * counts from the left edge of its own line.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/render/font.h"

namespace Vorne {

namespace {

constexpr char32_t kEllipsis = 0x2026;
// Keeps a text that was given exactly its preferred size from being cut by rounding.
constexpr float kSlack = 0.5f;

float WidthOf(const TextLayout::Character& character) {
  return Font::Advance(character.code) * character.size;
}
// Scripts without spaces, and emoji, may break anywhere.
bool BreaksAfter(char32_t c) { return c == ' ' || c >= 0x2E80; }
// Where an address or a name too long for its line breaks, if nothing better does.
bool BreaksWithinWord(char32_t c) { return c == '/' || c == '.' || c == '@'; }

// Takes a leading tag off the text, and answers the size that follows it.
std::optional<float> TakeSizeTag(std::u32string_view& text, float baseSize) {
  constexpr std::u32string_view kOpen = U"<size=", kClose = U"</size>";
  // A closing tag returns to the base size, not to the size before it: with base 20,
  // "<size=30>A<size=40>B</size>C" gives A 30, B 40 and C 20. A tag with no '>' or no readable
  // number stays in the text and is shown.
  const size_t end = text.starts_with(kOpen) || text.starts_with(kClose) ? text.find('>') : text.npos;
  if (end == text.npos) return std::nullopt;
  const auto size = text.starts_with(kClose)
                        ? int64_t(baseSize)
                        : ParseInteger(EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size())));
  if (size) text.remove_prefix(end + 1);
  return size;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, float fontSize, bool markup, float wrapWidth) {
  const std::u32string codes = DecodeUtf8(text);
  float size = fontSize;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (const auto tagged = markup ? TakeSizeTag(rest, fontSize) : std::nullopt) {
      size = *tagged;
    } else {
      characters.push_back({rest[0], size});
      rest.remove_prefix(1);
    }
  }
  BreakLines(fontSize, wrapWidth);
}

void TextLayout::BreakLines(float fontSize, float wrapWidth) {
  // The test is <= so that empty text, or text ending in a newline, still gets a last, empty line.
  for (size_t begin = 0; begin <= characters.size();) {
    size_t end = begin, lastBreak = begin, lastBreakWithinWord = begin;
    bool full = false;
    for (float x = 0; end < characters.size() && characters[end].code != '\n'; ++end) {
      characters[end].x = x;
      x += WidthOf(characters[end]);
      // Spaces may hang over the edge. A line takes at least one character however narrow the wrap
      // width, or begin would never advance.
      full = x > wrapWidth + kSlack && end > begin && characters[end].code != ' ';
      if (full) break;
      if (BreaksAfter(characters[end].code)) lastBreak = end + 1;
      if (BreaksWithinWord(characters[end].code)) lastBreakWithinWord = end + 1;
    }
    // With characters 10 wide and a wrap width of 35, "ab cd" overflows at 'c' (40 > 35.5) and
    // ends after the space, at index 3. With no break at all, the line ends just before the
    // character that overflowed.
    if (full && lastBreak == begin) lastBreak = lastBreakWithinWord;
    if (full && lastBreak > begin) end = lastBreak;

    Line line{.begin = begin,
              .end = end,
              .top = lines.empty() ? 0 : lines.back().top + lines.back().Height(),
              .size = end > begin ? 0 : fontSize};
    for (size_t i = begin; i < end; ++i) {
      line.size = std::max(line.size, characters[i].size);
      if (characters[i].code != ' ') line.width = characters[i].x + WidthOf(characters[i]);
    }
    lines.push_back(line);
    // After a wrap the next line starts at end itself; otherwise end is a newline to skip, or the
    // end of the text, which stops the loop.
    begin = full ? end : end + 1;
  }
}

Vec2 TextLayout::Size() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, lines.back().top + lines.back().Height()};
}

void TextLayout::Truncate(Vec2 box) {
  bool cut = false;
  // The first line stays even if it is too tall by itself.
  for (; lines.size() > 1 && lines.back().top + lines.back().Height() > box.y + kSlack; cut = true)
    lines.pop_back();
  for (Line& line : lines)
    if (line.width > box.x + kSlack || (cut && &line == &lines.back())) EndWithEllipsis(line, box.x);
}

void TextLayout::EndWithEllipsis(Line& line, float width) {
  Character ellipsis{kEllipsis, line.size};
  const auto rightOf = [&](size_t end) {
    return end > line.begin ? characters[end - 1].x + WidthOf(characters[end - 1]) : 0;
  };
  // Spaces go too, so the ellipsis follows a visible character. If nothing fits, it stands alone
  // at x 0, even when wider than the box.
  while (line.end > line.begin &&
         (rightOf(line.end) + WidthOf(ellipsis) > width || characters[line.end - 1].code == ' '))
    --line.end;
  ellipsis.x = rightOf(line.end);
  line.width = ellipsis.x + WidthOf(ellipsis);
  if (line.end == characters.size()) characters.push_back(ellipsis);
  // Overwrites a character that is no longer shown, so the indices of other lines stay valid.
  characters[line.end++] = ellipsis;
}

}  // namespace Vorne

#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Vorne {

// Characters broken into lines and measured. Coordinates start at the block's top left and y points down.
struct TextLayout {
  static constexpr float kLineHeight = 1.2f;

  struct Character {
    char32_t code;
    float size;
    float x = 0;
  };

  struct Line {
    size_t begin, end;
    float width = 0, top = 0, size = 0;
    float Height() const { return size * kLineHeight; }
    // Centres the capitals in the line.
    float Baseline() const { return top + size * 0.95f; }
  };

  // With markup, "<size=N>" and "</size>" change the size and are not shown.
  TextLayout(const std::string& text, float fontSize, bool markup, float wrapWidth);

  Vec2 Size() const;
  // Drops what does not fit the box and marks each cut with an ellipsis.
  void Truncate(Vec2 box);

  std::vector<Character> characters;
  // Never empty.
  std::vector<Line> lines;

 private:
  void BreakLines(float fontSize, float wrapWidth);
  void EndWithEllipsis(Line& line, float width);
};

}  // namespace Vorne

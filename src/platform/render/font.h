#pragma once

#include "platform/core/bitmap.h"
#include "platform/core/math.h"

// The game's one typeface, Quicksand Bold, falling back per character to faces that cover other scripts
// and emoji. Main thread only.

namespace Vorne::Font {

struct Glyph {
  Bitmap bitmap;
  // From the pen on the baseline to the bitmap's top left, y up.
  Vec2 corner{0};
};

// How far the pen moves, as a fraction of the font size.
float Advance(char32_t character);
// Whether it brings its own colours.
bool IsEmoji(char32_t character);
// White, and thickened by `outlinePixels` all round.
Glyph Rasterize(char32_t character, int sizePixels, float outlinePixels);

}  // namespace Vorne::Font

/*
 * Scales a bitmap by averaging, for each new pixel, the block of source pixels that it covers.
 */
#include "platform/core/bitmap.h"

#include <algorithm>

namespace Vorne {

Bitmap Bitmap::Resized(int columns, int rows) const {
  Bitmap resized(columns, rows);
  if (pixels.empty()) return resized;
  for (int y = 0; y < rows; ++y) {
    // At least one source row is read: enlarging 2 rows to 4, row 0 would otherwise span 0 to 0
    // and the count would be zero.
    const int top = y * height / rows, bottom = std::max(top + 1, (y + 1) * height / rows);
    for (int x = 0; x < columns; ++x) {
      const int left = x * width / columns, right = std::max(left + 1, (x + 1) * width / columns);
      int r = 0, g = 0, b = 0, a = 0;
      for (int v = top; v < bottom; ++v)
        for (int u = left; u < right; ++u) {
          const Pixel& pixel = At(u, v);
          r += pixel.r, g += pixel.g, b += pixel.b, a += pixel.a;
        }
      const int count = (bottom - top) * (right - left);
      resized.At(x, y) = {uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), uint8_t(a / count)};
    }
  }
  return resized;
}

}  // namespace Vorne

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vorne {

// Pixels in memory, top row first, with premultiplied alpha.
struct Bitmap {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  Bitmap() = default;
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
  // Each new pixel is the mean of those it covers.
  Bitmap Resized(int columns, int rows) const;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Vorne

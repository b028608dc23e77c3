/*
 * Answers requests for a sprite or glyph with a texture and the coordinates of its picture there,
 * painting it on the first request. Store packs small pictures left to right in rows on shared
 * pages, and gives large ones a texture of their own. Answers are references into the maps, and
 * they and their texture names hold until Trim empties the cache.
 */
#include "platform/render/picture_cache.h"

#include <algorithm>
#include <utility>

#include "platform/device/screen.h"
#include "platform/render/font.h"

namespace Vorne {

namespace {

constexpr int kPageSide = 1024;
constexpr float kStepsPerOctave = 4;
constexpr float kLargestSide = 2560;

// A one-pixel frame of repeated edge pixels keeps bilinear sampling off the neighbours.
Bitmap WithFrame(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < framed.height; ++y)
    for (int x = 0; x < framed.width; ++x)
      framed.At(x, y) =
          bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
  return framed;
}

}  // namespace

const PictureCache::Picture& PictureCache::OfSprite(const SpriteRef& sprite, float pixelsPerUnit) {
  // Resolutions come in steps, so that a sprite whose size is tweened is not painted anew every frame.
  const float wanted =
      glm::clamp(pixelsPerUnit, 0.01f, kLargestSide / glm::max(sprite->size.x, sprite->size.y));
  // Rounds up to the next quarter of an octave, so a picture is never coarser than the clamped
  // wish. For 3 pixels per unit, log2 is 1.58, the step is 7 and the real resolution is 2^(7/4) =
  // 3.36.
  const int step = int(std::ceil(std::log2(wanted) * kStepsPerOctave));
  const auto [entry, isNew] = sprites_.try_emplace({sprite, step});
  if (isNew) {
    const glm::ivec2 pixels = glm::ceil(sprite->size * std::exp2(float(step) / kStepsPerOctave));
    entry->second = Store(sprite->paint(pixels.x, pixels.y));
  }
  return entry->second;
}

const PictureCache::Picture& PictureCache::OfGlyph(char32_t character, int sizePixels, float outlinePixels) {
  // The outline is kept in half pixels, so 1.5 becomes 3. The key holds the character in its low
  // 32 bits, the size in the next 16 and the outline above them, so a size must stay below 65536.
  const auto halfPixels = uint64_t(std::lround(outlinePixels * 2));
  const auto [entry, isNew] = glyphs_.try_emplace(character | uint64_t(sizePixels) << 32 | halfPixels << 48);
  if (isNew) {
    const auto [bitmap, corner] = Font::Rasterize(character, sizePixels, float(halfPixels) / 2);
    entry->second = Store(bitmap);
    entry->second.bounds = {corner.x, corner.y - float(bitmap.height), float(bitmap.width),
                            float(bitmap.height)};
  }
  return entry->second;
}

void PictureCache::Trim() {
  constexpr float kScreensKept = 16;
  const Vec2 screen = Screen::Get().Viewport().Size();
  // The limit is four bytes per pixel for sixteen screens or eight pages, whichever is more.
  // Resetting the whole object also clears the page pointer, which would otherwise outlive its
  // texture.
  if (float(bytes_) > 4 * glm::max(kScreensKept * screen.x * screen.y, 8.f * kPageSide * kPageSide))
    *this = {};
}

PictureCache::Picture PictureCache::Store(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  const Bitmap framed = WithFrame(bitmap);
  const glm::ivec2 size(framed.width, framed.height);
  const auto addTexture = [&](glm::ivec2 pixels) {
    bytes_ += size_t(4) * pixels.x * pixels.y;
    return textures_.emplace_back(std::make_unique<Gpu::Texture>(pixels, false)).get();
  };
  const auto write = [&](const Gpu::Texture& texture, Vec2 textureSize, glm::ivec2 corner) {
    texture.Write(corner, framed);
    // The coordinates leave out the frame. Row 0 is the picture's top, so the bottom left corner
    // has the larger v: a framed height of 12 at corner 0 runs from 11 down to 1.
    return Picture{texture.id, Vec2(corner.x + 1, corner.y + size.y - 1) / textureSize,
                   Vec2(corner.x + size.x - 1, corner.y + 1) / textureSize};
  };

  // A picture over 512 wide or 256 high, frame included, would waste much of a page. Its own
  // texture leaves the current row untouched.
  if (size.x > kPageSide / 2 || size.y > kPageSide / 4) return write(*addTexture(size), size, {0, 0});
  // The row is full, so the next one starts below its tallest picture.
  if (cursor_.x + size.x > kPageSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (!page_ || cursor_.y + size.y > kPageSide) {
    // The earlier page stays in textures_, because pictures stored there still refer to it.
    page_ = addTexture(glm::ivec2(kPageSide));
    cursor_ = {0, shelfHeight_ = 0};
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  cursor_.x += size.x;
  return write(*page_, Vec2(kPageSide), {cursor_.x - size.x, cursor_.y});
}

}  // namespace Vorne

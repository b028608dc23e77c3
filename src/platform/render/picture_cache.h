#pragma once

#include <tuple>
#include <unordered_map>

#include "platform/render/gpu.h"
#include "platform/render/sprite.h"

namespace Vorne {

// Sprites and glyphs, painted once per resolution and packed into a few textures so that they batch.
class PictureCache {
 public:
  struct Picture {
    Gpu::Id texture = 0;
    // Of the bottom left and the top right corner.
    Vec2 uvMin{0}, uvMax{0};
    // For a glyph: where it lies around the pen, in its own pixels.
    Rect bounds = {};
  };

  const Picture& OfSprite(const SpriteRef& sprite, float pixelsPerUnit);
  const Picture& OfGlyph(char32_t character, int sizePixels, float outlinePixels);
  // Between frames: starts afresh once the textures have grown too large.
  void Trim();

 private:
  Picture Store(const Bitmap& bitmap);

  std::vector<std::unique_ptr<Gpu::Texture>> textures_;
  const Gpu::Texture* page_ = nullptr;
  glm::ivec2 cursor_{0};
  int shelfHeight_ = 0;
  size_t bytes_ = 0;
  std::map<std::pair<SpriteRef, int>, Picture> sprites_;
  std::unordered_map<uint64_t, Picture> glyphs_;
};

}  // namespace Vorne

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/bitmap.h"
#include "platform/render/render_texture.h"

namespace Vorne {

// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  bool operator==(const Insets&) const = default;
};

// A picture that is painted when first shown, at the resolution it is shown in.
struct Sprite {
  // Its natural size in canvas units.
  Vec2 size{1};
  // A sprite with a border is nine-sliced: its corners keep their natural size.
  Insets border = {};
  std::function<Bitmap(int width, int height)> paint = {};
  // Shown instead, when there is one.
  RenderTextureRef texture = {};
};

using SpriteRef = std::shared_ptr<const Sprite>;
// Sprites by name.
using SpriteAtlas = std::map<std::string, SpriteRef>;

// Shapes and gradients only (no text, filters, clips or masks); the viewBox gives the natural size.
SpriteRef SvgSprite(std::string svg, Insets border = {});
SpriteRef TextureSprite(RenderTextureRef texture);

}  // namespace Vorne

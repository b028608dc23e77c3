/*
 * Turns SVG text or a render texture into a shared sprite; for SVG, only the size is read at once,
 * and rasterising waits until paint is called.
 */
#include "platform/render/sprite.h"

#include <cstdio>

#include "platform/core/errors.h"
#include "platform/render/image_codec.h"

namespace Vorne {

SpriteRef SvgSprite(std::string svg, Insets border) {
  Vec2 size;
  const size_t viewBox = svg.find("viewBox=");
  // Skips the quote and the origin: viewBox="0 0 64 32" gives 64 by 32.
  if (viewBox == svg.npos ||
      std::sscanf(svg.c_str() + viewBox, "viewBox=%*c%*f %*f %f %f", &size.x, &size.y) != 2)
    throw FormatException("An SVG drawing needs a viewBox.");
  const auto paint = [svg = std::move(svg)](int width, int height) {
    return RasterizeSvg(svg, width, height);
  };
  return std::make_shared<Sprite>(Sprite{.size = size, .border = border, .paint = paint});
}

SpriteRef TextureSprite(RenderTextureRef texture) {
  return std::make_shared<Sprite>(Sprite{.size = Vec2(texture->width, texture->height), .texture = texture});
}

}  // namespace Vorne

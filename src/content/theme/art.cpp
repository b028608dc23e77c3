/*
 * Supplies the theme's sprites, making each one on first request and sharing it afterwards. Art
 * turns embedded SVG text into a sprite, while the two shape functions paint theirs from a
 * distance formula in MakeShape. The caches are plain static maps without a lock, so calls have to
 * come from one thread.
 */
#include "content/theme/art.h"

#include "platform/core/errors.h"

namespace Vorne::Client {

namespace {

// A square whose corners are quarter discs; `alphaAt` gets the depth inside its edge, in units and in pixels.
template <class AlphaAt>
SpriteRef MakeShape(int radius, AlphaAt alphaAt) {
  constexpr float kMiddle = 8;
  const float side = 2 * float(radius) + kMiddle;
  const auto paint = [=](int width, int height) {
    Bitmap bitmap(width, height);
    const float unitsPerPixel = side / float(width);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Folds the four corners into one and measures from the corner's centre. For radius 10 the
        // side is 28: a point on a straight edge gives 14 - 4 = 10, hence depth 0, and the middle
        // is clamped to depth 10.
        const Vec2 fromMiddle = glm::abs((Vec2(x, y) + 0.5f) * unitsPerPixel - side / 2) - kMiddle / 2;
        const float depth = float(radius) - glm::length(glm::max(fromMiddle, Vec2(0)));
        const auto alpha = uint8_t(255 * Clamp01(alphaAt(depth, depth / unitsPerPixel)));
        bitmap.At(x, y) = {alpha, alpha, alpha, alpha};
      }
    return bitmap;
  };
  // The insets keep the corners unstretched and leave 4 of the side's units in the middle to
  // stretch.
  return std::make_shared<Sprite>(Sprite{Vec2(side), Insets::All(float(radius) + 2), paint});
}

}  // namespace

SpriteRef Art(const std::string& name) {
  static SpriteAtlas drawings;
  if (const auto known = drawings.find(name); known != drawings.end()) return known->second;
  for (const EmbeddedFile& file : EmbeddedArt())
    if (file.name == name) return drawings[name] = SvgSprite(std::string(file.content));
  // Unknown names are not cached, so each request for one searches again and throws.
  throw ArgumentException("There is no drawing named " + name);
}

SpriteRef RoundedShape(int radius) {
  static std::map<int, SpriteRef> shapes;
  SpriteRef& shape = shapes[radius];
  // Half a pixel is added so that alpha is one half right on the edge, which smooths it over one
  // pixel.
  if (!shape) shape = MakeShape(radius, [](float, float pixels) { return pixels + 0.5f; });
  return shape;
}

SpriteRef ShadowShape(int blur) {
  static std::map<int, SpriteRef> shapes;
  SpriteRef& shape = shapes[blur];
  // The shadow fades from nothing at its edge to full strength blur units inside. For blur 20 the
  // corner radius is 40 and the side 88.
  if (!shape)
    shape =
        MakeShape(2 * blur, [blur](float units, float) { return glm::smoothstep(0.f, float(blur), units); });
  return shape;
}

}  // namespace Vorne::Client

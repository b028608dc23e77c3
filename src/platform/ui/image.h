#pragma once

#include <optional>

#include "platform/ui/graphic.h"

namespace Vorne {

// A sprite, or a plain colour without one. A sprite with a border is nine-sliced.
class Image : public Graphic {
 public:
  enum class Fill { LeftToRight, BottomToTop };

  explicit Image(SpriteRef shown = {}, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

  SpriteRef sprite;
  // Makes a top-to-bottom gradient from `color`, whose alpha also fades this end.
  std::optional<Color> bottomColor;
  bool preserveAspect = false;
  // Repeats the sprite at its natural size.
  bool tiled = false;
  // The fraction shown.
  float fillAmount = 1;
  Fill fill = Fill::LeftToRight;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  void PaintPatch(Painter& painter, const Rect& whole, const Rect& area, const Rect& part,
                  float magnification) const;
  void PaintSliced(Painter& painter, const Rect& rect) const;
};

}  // namespace Vorne

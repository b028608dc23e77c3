/*
 * Draws a rectangle as a plain colour or as a nine-sliced, tiled or single sprite. Paint picks the
 * way, a border taking precedence over tiling and aspect, and each way ends in PaintPatch. That
 * method gets the whole picture's rectangle along with the patch, so the fill and the gradient run
 * across the picture instead of starting again in each patch.
 */
#include "platform/ui/image.h"

namespace Vorne {

void Image::Paint(Painter& painter, const Rect& rect) {
  constexpr Rect kWhole{0, 0, 1, 1};
  if (rect.IsEmpty()) return;
  if (!sprite) return PaintPatch(painter, rect, rect, kWhole, 1);
  if (sprite->border != Insets{}) return PaintSliced(painter, rect);
  const Vec2 size = sprite->size;
  if (tiled) {
    // Tiles start at the lower left and PaintPatch cuts those that stick out: a width of 250 shows
    // two and a half sprites of 100. The sprite's size must be above zero for the loops to
    // advance.
    for (Vec2 corner = rect.Min(); corner.y < rect.Max().y; corner.y += size.y)
      for (corner.x = rect.x; corner.x < rect.Max().x; corner.x += size.x)
        PaintPatch(painter, rect, Rect::FromCorners(corner, corner + size), kWhole, 1);
    return;
  }
  const Vec2 stretch = rect.Size() / size;
  // A 100 by 50 sprite in a 300 by 100 rectangle stretches by 3 and 2. Keeping its aspect takes
  // the 2 and centres a 200 by 100 picture, which is then also what the fill measures.
  const float magnification =
      preserveAspect ? glm::min(stretch.x, stretch.y) : glm::max(stretch.x, stretch.y);
  const Vec2 half = (preserveAspect ? size * magnification : rect.Size()) / 2.f;
  const Rect area = Rect::FromCorners(rect.Center() - half, rect.Center() + half);
  PaintPatch(painter, area, area, kWhole, magnification);
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
  const Insets border = sprite->border;
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  // Corners shrink together when the rectangle is too small for them.
  const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1));
  // Borders of 20 and 20 in a width of 30 give 0.75: two corners of 15 and an empty middle, which
  // PaintPatch skips.
  const float shrink = glm::min(1.f, glm::min(room.x, room.y));
  const Vec2 edges[] = {rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
  // Taken from the unshrunk border, so a shrunken corner still shows all of its art.
  const Vec2 cuts[] = {Vec2(0), low / sprite->size, 1.f - high / sprite->size, Vec2(1)};
  const auto cell = [](const Vec2* lines, int x, int y) {
    return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) PaintPatch(painter, rect, cell(edges, x, y), cell(cuts, x, y), 1);
}

// Cuts the patch down to the filled part of the whole image, and gives it its share of the gradient.
void Image::PaintPatch(Painter& painter, const Rect& whole, const Rect& area, const Rect& part,
                       float magnification) const {
  Rect filled = whole;
  (fill == Fill::LeftToRight ? filled.width : filled.height) *= Clamp01(fillAmount);
  const Rect shown = area.Intersection(filled);
  // Leaving here also keeps an empty area out of the division below.
  if (shown.IsEmpty()) return;
  const auto partAt = [&](Vec2 point) {
    return part.Min() + (point - area.Min()) / area.Size() * part.Size();
  };
  const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
  const auto colorAt = [&](float y) { return Lerp(bottom, color, (y - whole.y) / whole.height); };
  painter.DrawSprite(sprite, magnification,
                     {shown, Rect::FromCorners(partAt(shown.Min()), partAt(shown.Max())),
                      colorAt(shown.Max().y), colorAt(shown.y)});
}

}  // namespace Vorne

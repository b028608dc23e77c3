/*
 * Builds the theme's surfaces by stacking images, from the plain AddImage up to cards, ribbons and
 * bars. Siblings draw in the order they are added, so shadows, rims and faces have to go in before
 * the content that lies on them. AddLayer serves the dressing of slabs, cards and wells. What
 * comes back is the part the caller goes on to use: the face, the text, the fill or the object
 * that takes the children.
 */
#include "content/theme/surfaces.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

constexpr float kBandEdge = 10;

// Decoration keeps its place when the dressed object has a layout group.
Image& AddLayer(SceneObject& object, std::string name, Insets insets, SpriteRef shape, Color color) {
  Image& layer = AddImage(object, std::move(name), Place::Fill(insets), std::move(shape), color);
  layer.Object().Add<LayoutElement>().ignoreLayout = true;
  return layer;
}

}  // namespace

Image& AddImage(SceneObject& parent, std::string name, const Placement& place, SpriteRef sprite,
                Color color) {
  return AddRect(parent, std::move(name), place).Add<Image>(std::move(sprite), color);
}

Image& AddIcon(SceneObject& parent, std::string name, const Placement& place, SpriteRef sprite) {
  Image& icon = AddImage(parent, std::move(name), place, std::move(sprite));
  icon.preserveAspect = true;
  return icon;
}

Text& AddText(SceneObject& parent, std::string name, const Placement& place, std::string text,
              const TextStyle& style) {
  return AddRect(parent, std::move(name), place).Add<Text>(std::move(text), style);
}

Image& AddRounded(SceneObject& parent, std::string name, const Placement& place, Color color, int radius) {
  return AddImage(parent, std::move(name), place, RoundedShape(radius), color);
}

Image& DressAsSlab(SceneObject& object, const SlabStyle& style) {
  constexpr int kRim = 4;
  const Color color = style.color;
  // The lip fills the whole rectangle, so it alone is enough to take the slab's touches.
  AddLayer(object, "Lip", {}, RoundedShape(style.radius), Darker(color, style.glossy ? 0.55f : 0.3f))
      .raycastTarget = true;
  // With the default radius of 40 and lip of 12, the face has corners of 36 and leaves 4 units of
  // the lip showing on three sides and 16 below.
  Image& face = AddLayer(object, "Face", {kRim, kRim, kRim, kRim + style.lip},
                         RoundedShape(style.radius - kRim), Lighter(color, 0.22f));
  face.bottomColor = style.glossy ? Darker(color, 0.08f) : color;
  if (style.glossy) {
    // On a face 100 high the band's top lies 7 below the edge, at 93, and its height is 48 - 7 =
    // 41, so it ends at 52.
    const Placement band{{0, 0.52f}, {1, 1}, Anchor::kTop, {0, -7}, {-22, -7}};
    AddRounded(face.Object(), "Gloss", band, kWhite.WithAlpha(0.3f), style.radius - 12).bottomColor =
        kWhite.WithAlpha(0.1f);
  }
  return face;
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Placement& place, Color color) {
  SceneObject& card = AddRect(parent, std::move(name), place);
  AddLayer(card, "Shadow", {-26, -26, -10, -44}, ShadowShape(44), kInk.WithAlpha(0.35f));
  Image& rim = AddLayer(card, "Rim", {}, RoundedShape(64), Lighter(kWood, 0.3f));
  rim.bottomColor = Darker(kWood, 0.12f);
  rim.raycastTarget = true;
  AddLayer(card, "Paper", {12, 12, 12, 22}, RoundedShape(52), color).bottomColor = Lerp(color, kPanel, 0.4f);
  return card;
}

SceneObject& AddWell(SceneObject& parent, std::string name, const Placement& place, Color color) {
  SceneObject& well = AddRounded(parent, std::move(name), place, Darker(color, 0.2f)).Object();
  // Only the top is inset, so 7 units of the darker shade stay visible there, like a shadow cast
  // into the hollow.
  AddLayer(well, "Floor", {.top = 7}, RoundedShape(36), color);
  return well;
}

Text& AddRibbon(SceneObject& parent, const Placement& place, std::string title, Color color) {
  SceneObject& ribbon = AddRect(parent, "Ribbon", place);
  for (const float side : {-1.f, 1.f}) {
    // At side = -1 the tail hangs on the left edge with its centre 14 outside, so 84 of its 140
    // units stick out and 56 lie behind the slab, which is added later. The right one is mirrored
    // by a negative x scale.
    const Placement tail{
        {0.5f + side / 2, 0}, {0.5f + side / 2, 0.8f}, Anchor::kCenter, {side * 14, -18}, {140, 0}};
    AddImage(ribbon, "Tail", tail, Art("ribbon_tail"), Darker(color, 0.25f)).Object().localScale.x = -side;
  }
  DressAsSlab(ribbon, {.color = color, .radius = 32, .lip = 10, .glossy = true});
  return AddText(ribbon, "Title", Place::Fill({36, 36, 0, 10}), std::move(title), Outlined(76, color));
}

Text& AddPillCounter(SceneObject& parent, std::string name, const Placement& place, SpriteRef icon) {
  SceneObject& pill = AddRect(parent, std::move(name), place);
  // The bar is 40 narrower than the pill and shifted 20 to the right, so it begins 40 in and ends
  // flush with the right edge.
  const Placement bar{Anchor::kLeft, Anchor::kRight, Anchor::kCenter, {20, 0}, {-40, 84}};
  DressAsSlab(AddRect(pill, "Bar", bar), {.radius = 42, .lip = 4});
  AddIcon(pill, "Icon", Place::At(Anchor::kLeft, {0, 0}, {108, 108}), std::move(icon));
  return AddText(pill, "Amount", Place::Fill({104, 18, 0, 4}), "0", Line(52));
}

Image& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, Color color) {
  SceneObject& track = AddRounded(parent, std::move(name), place, Darker(kWood, 0.7f), 40).Object();
  Image& fill = AddRounded(track, "Fill", Place::Fill(Insets::All(7)), Lighter(color, 0.3f), 33);
  fill.bottomColor = color;
  return fill;
}

Text& AddPageTitle(SceneObject& page, std::string title) {
  // 170 + 10 makes the band 180 high: the trim lies just below kPageTitleHeight, where a band that
  // continues the title covers it.
  SceneObject& header = AddBand(page, Place::Top(0, kPageTitleHeight + kBandEdge));
  return AddText(header, "Title", Place::Fill({60, 60, 10, kBandEdge}), std::move(title),
                 Outlined(88, kNavy));
}

SceneObject& AddBand(SceneObject& parent, const Placement& place) {
  Image& band = AddImage(parent, "Band", place, {}, kNavy);
  band.raycastTarget = true;
  AddImage(band.Object(), "Trim", Place::Bottom(0, kBandEdge), {}, kGold).bottomColor = kOrange;
  return band.Object();
}

SceneObject& AddBackdrop(SceneObject& parent, Color top, Color bottom) {
  Image& wash = AddImage(parent, "Backdrop", Place::Fill(), {}, top);
  wash.bottomColor = bottom;
  wash.raycastTarget = true;
  AddImage(wash.Object(), "Pattern", Place::Fill(), Art("food_pattern"), kWhite.WithAlpha(0.22f)).tiled =
      true;
  return wash.Object();
}

}  // namespace Vorne::Client

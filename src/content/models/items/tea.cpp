/*
 * Models tea in five forms as solids and returns their builders as one item line. The vessels are
 * surfaces of revolution, and details are set on them near the radius they have at that height.
 * Loose parts overlap their neighbours slightly, which hides open ends.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

Solid TeaLeaf() {
  // Grows from the origin along x, so that the turns below swing both blades about the stalk. The
  // last radius of 0 makes a point, and scaling by -1 in z mirrors the vein to the other side.
  const auto blade = [](Color color) {
    const Solid vein = Rod({0, 0.1f, 0}, {0.26f, 0.075f, 0.26f}, 0.02f, kLime, 3);
    return Solid{
        Tube(Spline({{0, 0, 0}, {0.9f, 0, 0}, {1.8f, 0, 0}}, 8), {0.04f, 0.44f, 0.52f, 0.34f, 0}, color, 6)
            .Scaled({1, 0.24f, 1}),
        OnBothFaces({Tube({{0, 0.02f, 0}, {0.5f, 0.11f, 0}, {1, 0.11f, 0}, {1.6f, 0.04f, 0}}, {0.04f, 0.02f},
                          kLime, 3),
                     Solid{vein, vein.Scaled({1, 1, -1})}.Row(2, {0.4f, 0, 0}).At({0.65f, 0.01f, 0})})};
  };
  return Solid{blade(Color::Hex(0x2F9E3A)).Turned({0, -38, 0}),
               blade(Color::Hex(0x63C53F)).Scaled(0.68f).Turned({0, -112, 12}).At({0, 0.08f, 0}),
               Rod({0.05f, 0, 0.05f}, {-0.12f, 0, -0.4f}, 0.06f, Color::Hex(0x5E8A2A))};
}

Solid TeaBag() {
  constexpr Color kLeaves = Color::Hex(0x8F7A3A);
  const Outline sachet{{-0.62f, -0.8f}, {0.62f, -0.8f},  {0.62f, 0.45f},
                       {0.28f, 0.85f},  {-0.28f, 0.85f}, {-0.62f, 0.45f}};
  // The leaves' Loft starts at 0.13, just under the sachet's top at 0.14, because it has no bottom
  // of its own. The string ends inside the tag.
  return {OnBothFaces({Extrusion(sachet, 0.14f, kChina, 0.07f),
                       Loft(RoundedRectangle({0.96f, 0.9f}, 0.2f, 2),
                            {{1, 0.13f, kLeaves}, {0.75f, 0.27f}, {0, 0.32f}})
                           .At({0, 0, -0.2f}),
                       Sprinkled(Disc(0.06f, kNori, 3), 8, 0, 0.33f).At({0, 0.32f, -0.2f})}),
          Tube(Spline({{0, 0.14f, 0.62f}, {0.15f, 0.1f, 1.05f}, {0.75f, 0, 1}, {1.05f, 0, 0.35f}}, 8),
               {0.045f}, kCocoa, 4),
          Solid{RoundedBox({0.6f, 0.14f, 0.66f}, 0.06f, kBerry),
                OnBothFaces(Disc(0.16f, kCream, 8).At({0, 0.08f, 0}))}
              .Turned({0, -12, 0})
              .At({1.08f, 0, 0.06f})};
}

Solid MatchaCup() {
  constexpr Color kClay = Color::Hex(0xF6EFE0), kMatcha = Color::Hex(0x86CC36), kFroth = Color::Hex(0xD9F5A3);
  // The last two points lie at 1.04, below the rim at 1.17, so the closing band is the tea's
  // surface. The froth is flattened and centred 0.01 above it, which leaves its lower part under
  // the tea.
  return {Lathe({{0, 0, kClay},
                 {0.55f, 0},
                 {0.58f, 0.12f},
                 {0.9f, 0.35f},
                 {0.98f, 0.7f, kHerb},
                 {1, 0.86f, kClay},
                 {1, 1.15f},
                 {0.87f, 1.17f},
                 {0.84f, 1.04f, kMatcha},
                 {0, 1.04f}},
                18),
          Solid{Tube(Spline({{0, 0, 0},
                             {0.16f, 0, 0.12f},
                             {0, 0, 0.3f},
                             {-0.32f, 0, 0.05f},
                             {-0.1f, 0, -0.38f},
                             {0.42f, 0, -0.24f},
                             {0.52f, 0, 0.25f}},
                            16),
                     {0.05f, 0.08f, 0.03f}, kFroth, 4)
                    .Scaled({1, 0.4f, 1}),
                Leaf(0.75f, 0.42f).Turned({0, -40, 14}).At({0.4f, 0.12f, 0.48f})}
              .At({0, 1.05f, 0})};
}

Solid Teapot() {
  constexpr Color kGlaze = Color::Hex(0x22B8A8);
  // Modelled lying flat and facing up; the turn by -78 degrees about x then stands it against the
  // pot's wall, whose radius is about 0.92 at that height, just behind z = -0.95.
  const Solid blossom{Patch(Circle(0.1f, 6), kChina).At({0.15f, 0, 0}).Around(5),
                      Disc(0.07f, kYolk, 6).At({0, 0.01f, 0})};
  return {Lathe({{0, 0, kGlaze},
                 {0.55f, 0},
                 {0.88f, 0.3f},
                 {0.95f, 0.65f},
                 {0.8f, 1.02f},
                 {0.55f, 1.2f, kCream},
                 {0.52f, 1.28f},
                 {0.42f, 1.29f, kGlaze},
                 {0, 1.42f}},
                14),
          Ball(0.16f, kYolk, 6).At({0, 1.52f, 0}),
          Tube(Spline({{-0.75f, 0.45f, 0}, {-1.15f, 0.62f, 0}, {-1.28f, 1, 0}, {-1.52f, 1.2f, 0}}, 6),
               {0.28f, 0.17f, 0.12f}, kGlaze),
          CupHandle(0.76f, 0.11f, kYolk).At({0.88f, 0.72f, 0}),
          blossom.Turned({-78, 0, 0}).At({0, 0.72f, -0.95f})};
}

Solid BubbleTea() {
  constexpr Color kTaro = Color::Hex(0xB583E8), kMilk = Color::Hex(0xF0DDFF);
  const Solid pearl = Dome({0.13f, 0.08f, 0.13f}, Color::Hex(0x38202A), 6, 2).Turned({-95, 0, 0});
  // The cup ends at 1.65, three quarters of the way from 0.9 to 1.9, so its rim stays a quarter
  // taro.
  const Solid cup = Lathe({{0, 0, kTaro}, {0.52f, 0}, {0.62f, 0.9f}, {0.7f, 1.65f}}, 14)
                        .Faded(kMilk, {0, 0.9f, 0}, {0, 1.9f, 0});
  // The turns of -96 and -80 centre the two lower rows on negative z and offset them by half a
  // step of 32 degrees. Each pearl's base lies slightly inside the cup, for instance at 0.52
  // against a radius of 0.54 at y = 0.18.
  return {cup,
          Lathe({{0.7f, 1.62f, kChina},
                 {0.78f, 1.64f},
                 {0.77f, 1.76f},
                 {0.66f, 1.78f, kGlass},
                 {0.48f, 2.04f},
                 {0, 2.14f}},
                14),
          pearl.At({0, 0.18f, -0.52f}).Around(7, 32).Turned({0, -96, 0}),
          pearl.At({0, 0.44f, -0.55f}).Around(6, 32).Turned({0, -80, 0}),
          pearl.At({0, 0.72f, -0.58f}).Around(3, 50).Turned({0, -45, 0}),
          Rod({0.05f, 2, 0}, {0.25f, 2.65f, 0}, 0.11f, Color::Hex(0xFF4F8B), 6)};
}

}  // namespace

ItemLine TeaLine() {
  return {{{.build = TeaLeaf, .iconPitch = 72, .scale = 1.1f},
           {.build = TeaBag, .iconPitch = 70, .iconYaw = -10, .scale = 1.05f},
           {.build = MatchaCup, .iconPitch = 40, .upright = true, .lean = 30, .scale = 0.92f},
           {.build = Teapot, .iconPitch = 22, .upright = true, .lean = 35, .scale = 1.1f},
           {.build = BubbleTea, .iconPitch = 12, .upright = true, .lean = 58}}};
}

}  // namespace Vorne::Client::Solids

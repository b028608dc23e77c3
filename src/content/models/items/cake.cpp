/*
 * Models the cake line, from strawberry to tiered cake, and lists the designs by level. The cakes
 * are built upward in layers, and where a topping or tier starts a little inside the part below,
 * the overlap hides the joint. All but the strawberry stay upright, and the cupcake and tiered
 * cake lean furthest back to show their sides on the board.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kSponge = Color::Hex(0xFFCE5C);

Solid SmallBerry(float radius) {
  return Lathe({{0.7f, 0, kBerry}, {1, 0.6f}, {0.6f, 1.5f}, {0, 1.9f}}, 6).Scaled(radius);
}

Solid Strawberry() {
  // At the tip, y = -1, x and z shrink to 0.7, and at the top they grow to 1.3. Berry and seeds go
  // through it together, so the seeds stay on the skin.
  const auto taper = [](Vec3 p) { return p * Vec3(1 + 0.3f * p.y, 1, 1 + 0.3f * p.y); };
  const Vec3 radii{0.8f, 1, 0.72f};
  return Solid{Solid{Ellipsoid(radii, kBerry, 12, 8),
                     Strewn(Dome({0.055f, 0.03f, 0.055f}, kLemon, 4, 1), 34, radii * 0.985f, -0.9f, 0.7f)}
                   .Warped(taper),
               Leaf(0.8f, 0.42f).Turned({0, 0, -10}).Around(6).At({0, 1.04f, 0}),
               Rod({0, 0.95f, 0}, {0.08f, 1.35f, 0}, 0.08f, kHerb)}
      .Turned({78, 0, 0});
}

Solid Cupcake() {
  // The star's nine points give eighteen sides, an even number, so the two colours alternate all
  // the way round.
  const Paint pleats = Stripes({Color::Hex(0x2FC4D6), Color::Hex(0x1795B5)});
  return {Loft(Star(9, 1, 0.92f), {{0, 0}, {0.58f, 0}, {0.86f, 0.8f}, {0, 0.8f}}, pleats),
          Whip(1.15f, kIcing, 14).Scaled(0.94f).At({0, 0.76f, 0}), Cherry().Scaled(0.22f).At({0, 1.88f, 0})};
}

Solid CakeSlice() {
  const Outline wedge{{-1.1f, 0}, {0.75f, -0.7f}, {0.88f, -0.25f}, {0.88f, 0.25f}, {0.75f, 0.7f}};
  Solid slice;
  float y = 0;
  // The expression advances y, then places the layer at its old value. The layers start at 0,
  // 0.26, 0.4 and 0.64, which leaves y at 0.74 for the icing.
  for (const auto& [thickness, color] :
       {std::pair(0.26f, kSponge), {0.14f, kBerry}, {0.24f, kSponge}, {0.1f, kChina}})
    slice += Extrusion(wedge, thickness, color).At({0, (y += thickness) - thickness, 0});
  return {
      slice, Extrusion(wedge, 0.16f, kIcing, 0.05f).Scaled({1.03f, 1, 1.04f}).At({0, y, 0}),
      Solid{Dome({0.17f, 0.2f, 0.17f}, kChina, 7).Row(4, {0, 0, 0.3f}).At({0.68f, 0, 0}),
            SmallBerry(0.24f).At({0.18f, 0, 0}), Leaf(0.4f, 0.24f).Turned({0, 170, 15}).At({0.05f, 0.03f, 0})}
          .At({0, y + 0.16f, 0})};
}

Solid RoundCake() {
  return {Lathe({{0, 0, kChina},
                 {1.16f, 0.04f},
                 {0.98f, 0.08f, kCocoa},
                 {0.98f, 0.32f, kCream},
                 {0.98f, 0.46f, kCocoa},
                 {0.98f, 0.76f, Color::Hex(0x77401F)},
                 {0.9f, 0.84f},
                 {0, 0.84f}},
                16),
          Dome({0.17f, 0.22f, 0.17f}, kCream, 6).At({0.72f, 0.83f, 0}).Around(10),
          SmallBerry(0.19f).At({0.21f, 0.83f, 0}).Around(3)};
}

Solid TieredCake() {
  const auto tier = [](float radius, int sides, Color glaze) {
    return Lathe(
        {{radius, 0, kCream}, {radius, 0.36f, glaze}, {radius + 0.04f, 0.4f}, {radius, 0.58f}, {0, 0.6f}},
        sides);
  };
  constexpr Color kRose = Color::Hex(0xFF5F9E);
  const auto drops = [&](float radius, int count) {
    // Turned so that the dome bulges toward -z, and set 0.01 inside the wall. The drop then
    // reaches 0.16 below the glaze's edge at 0.36.
    return Dome({0.12f, 0.05f, 0.16f}, kRose, 6, 1)
        .Turned({-90, 0, 0})
        .At({0, 0.36f, 0.01f - radius})
        .Around(count);
  };
  // A tier is 0.6 high, but the next starts only 0.58 further up, so it sits 0.02 deep in the one
  // below.
  return {Lathe({{0, -0.1f, kYolk}, {1.18f, -0.04f}, {0, 0.02f}}, 14),
          tier(1, 14, kRose),
          drops(1, 10),
          Solid{tier(0.7f, 12, kRose), drops(0.7f, 8)}.At({0, 0.58f, 0}),
          tier(0.42f, 10, kRose).At({0, 1.16f, 0}),
          Rod({0, 1.7f, 0}, {0, 2.1f, 0}, 0.07f, Color::Hex(0x38A3EE)),
          Ellipsoid({0.11f, 0.18f, 0.11f}, kYolk, 5, 3).At({0, 2.26f, 0})};
}

}  // namespace

ItemLine CakeLine() {
  return {{{.build = Strawberry, .iconPitch = 88, .iconYaw = 20, .scale = 1.05f},
           {.build = Cupcake, .iconPitch = 16, .upright = true, .lean = 58, .scale = 1.08f},
           {.build = CakeSlice, .iconPitch = 28, .iconYaw = -12, .upright = true, .lean = 32},
           {.build = RoundCake, .iconPitch = 34, .upright = true, .lean = 24},
           {.build = TieredCake, .iconPitch = 18, .upright = true, .lean = 58}}};
}

}  // namespace Vorne::Client::Solids

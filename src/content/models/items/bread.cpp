/*
 * Models the bread line, from ear of wheat to basket, and lists the designs by level. Each builder
 * joins simple solids at any convenient size, because the width on the board is set later from the
 * finished bounds. The bun and the baguette can tumble and are finished underneath as well, while
 * the basket stays upright and is dressed only on top.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kCrust = Color::Hex(0xD27A22), kCrumb = Color::Hex(0xFFE6AD), kBaked = Color::Hex(0xF2A93C);

Solid WheatEar() {
  constexpr Color kStraw = Color::Hex(0xC98A16), kGrain = Color::Hex(0xFFC928);
  const Solid grain = Lathe({{0, 0, kStraw}, {0.16f, 0.14f}, {0.17f, 0.32f}, {0.03f, 0.56f}, {0, 0.85f}}, 6)
                          .Faded(kGrain, {0, 0, 0}, {0, 0.3f, 0})
                          .Turned({90, 0, 0});
  // The stalk ends at z = 0.7, just past the start of the tip grain at 0.66, so the two join.
  return {grain.Turned({0, 36, 0}).At({0.02f, 0, 0}).Paired().Row(4, {0, 0, 0.32f}), grain.At({0, 0, 0.66f}),
          Rod({0, 0, -1.05f}, {0, 0, 0.7f}, 0.06f, kStraw),
          Leaf(0.7f, 0.24f, kLime).Turned({0, -25, 0}).At({0, 0, -0.9f})};
}

Solid Roll(Color crust) {
  return Dome({0.38f, 0.4f, 0.38f}, kCrumb, 8, 3).Faded(crust, Vec3(0), {0, 0.22f, 0});
}

Solid Bun() {
  const Solid seeds = Strewn(Dome({0.11f, 0.05f, 0.06f}, kCream, 5, 1), 18, {1, 0.7f, 1}, 0.42f);
  const Solid half = Dome({1, 0.7f, 1}, kCrumb, 16, 4).Faded(Color::Hex(0xC4661A), Vec3(0), {0, 0.4f, 0});
  // The underside is the same half, seeds included, mirrored and flattened: 0.42 deep under a top
  // 0.7 high.
  return {half, seeds, Solid{half, seeds}.Scaled({1, -0.6f, 1})};
}

Solid Croissant() {
  const auto roll = [](float degrees, float radius, float length, Color color) {
    // Made upright, laid along x, pushed out to the arc's radius and only then swung round, so
    // that each roll follows the curve. Neighbours overlap, which hides the joints.
    return Ellipsoid({radius * 1.08f, length * 1.15f, radius * 1.08f},
                     Hoops({kCrust, color, color, color, kCrust}), 8, 5)
        .Turned({0, 0, 90})
        .At({0, 0, 0.74f})
        .Turned({0, degrees, 0});
  };
  const Solid horn{roll(29, 0.43f, 0.34f, kCrust), roll(56, 0.34f, 0.3f, kBaked),
                   roll(81, 0.25f, 0.27f, kCrust), roll(103, 0.15f, 0.27f, kBaked)};
  return {roll(0, 0.52f, 0.38f, kBaked), horn.Paired()};
}

Solid Stick(int steps, int sides) {
  return Tube(Spline({{-1.2f, 0, 0}, {0, 0, 0}, {1.2f, 0, 0}}, steps),
              {0.12f, 0.31f, 0.33f, 0.33f, 0.33f, 0.31f, 0.12f}, kCrust, sides)
      .Scaled({1, 0.85f, 1});
}

Solid Slashes(int count) {
  // The step shrinks as the count grows, 0.425 for four and 0.567 for three, so the cuts cover a
  // similar stretch. At 0.235 the domes start inside the crust, whose crest is at 0.33 * 0.85 =
  // 0.28.
  return Dome({0.25f, 0.09f, 0.11f}, kCrumb, 6, 1)
      .Turned({0, -48, 0})
      .Row(count, {1.7f / float(count), 0, 0})
      .At({0, 0.235f, 0});
}

Solid Baguette() {
  return {Stick(12, 10).Faded(kBaked, {0, 0.3f, 0}, {0, -0.5f, 0}), OnBothFaces(Slashes(4))};
}

Solid BreadBasket() {
  constexpr Color kWicker = Color::Hex(0x9A5A24), kWeave = Color::Hex(0x74401A);
  const auto weave = [&](int along, int around) { return (along + around) % 2 ? kWicker : kWeave; };
  Solid cloth;
  // A four-sided disc of radius 0.19 is a square of side 0.19 * 1.414 = 0.269, so tiles set 0.268
  // apart meet without gaps.
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 6; ++column)
      cloth += Disc(0.19f, (row + column) % 2 ? kChina : kBerry, 4)
                   .Turned({0, 45, 0})
                   .At(Vec3(column - 2.5f, 0, row - 2.5f) * 0.268f);
  return {
      Solid{Lathe({{0, 0}, {0.72f, 0}, {0.84f, 0.2f}, {0.92f, 0.4f}, {1, 0.6f}, {0.84f, 0.62f}, {0, 0.4f}},
                  14, weave),
            cloth.Turned({0, 45, 0}).At({0, 0.64f, 0})}
          .Scaled({1.1f, 1, 0.92f}),
      Solid{Stick(6, 6), Slashes(3)}.Scaled(0.78f).Turned({0, -22, 14}).At({0.05f, 0.9f, 0.26f}),
      Roll(kBaked).At({-0.36f, 0.64f, -0.34f}), Roll(Color::Hex(0x9A5224)).At({0.38f, 0.64f, -0.24f})};
}

}  // namespace

ItemLine BreadLine() {
  return {{{.build = WheatEar, .iconPitch = 80, .iconYaw = 38, .scale = 1.35f},
           {.build = Bun, .iconPitch = 32, .scale = 0.92f},
           {.build = Croissant, .iconPitch = 58, .iconYaw = -20, .scale = 1.05f},
           {.build = Baguette, .iconPitch = 65, .iconYaw = -42, .scale = 1.2f},
           {.build = BreadBasket, .iconPitch = 36, .upright = true, .scale = 1.05f}}};
}

}  // namespace Vorne::Client::Solids

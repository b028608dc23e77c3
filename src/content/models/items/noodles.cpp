#include <cmath>

#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kNoodle = Color::Hex(0xFFD84F);

Solid Egg() {
  const Outline white = Smoothed(Smoothed({{1.15f, 0},
                                           {0.7f, 0.5f},
                                           {0.45f, 1.1f},
                                           {-0.4f, 0.8f},
                                           {-1.15f, 0.5f},
                                           {-0.85f, -0.35f},
                                           {-0.45f, -1.1f},
                                           {0.55f, -0.9f}}));
  return OnBothFaces({Loft(white, {{1, 0, kChina}, {0.9f, 0.14f}, {0, 0.2f}}),
                      Dome({0.46f, 0.34f, 0.46f}, kYolk, 12, 3).At({0.05f, 0.14f, 0.04f})});
}

Solid NoodleNest() {
  Solid nest = Ellipsoid({0.75f, 0.2f, 0.75f}, Color::Hex(0xC27A16), 8, 2);
  const auto strand = [&](float radius, float tilt, float turn) {
    nest += Torus(radius, 0.105f, kNoodle, radius > 0.5f ? 12 : 8, 4)
                .Turned({tilt, turn, 0})
                .At(Polar(0.06f, turn));
  };
  for (const float turn : {0.f, 120.f, 240.f}) strand(0.86f, 17, turn);
  for (const float turn : {60.f, 240.f}) strand(0.6f, 26, turn);
  return {nest, OnBothFaces(Torus(0.3f, 0.105f, kNoodle, 8, 4).At({0, 0.22f, 0})),
          Tube(Spline({{0.3f, 0.1f, -0.8f}, {0.85f, 0, -0.85f}, {1.15f, 0, -0.6f}}, 3), {0.1f}, kNoodle, 4)};
}

Solid Dumpling() {
  constexpr Color kDough = Color::Hex(0xFFF3D6), kSeared = Color::Hex(0xE39A3C);
  const auto bend = [](Vec3 p) { return p + Vec3(0, 0, -0.2f * p.x * p.x); };
  Solid pleats;
  for (float angle = 24; angle < 160; angle += 22)
    pleats += Ellipsoid({0.36f, 0.2f, 0.15f}, kChina, 6, 4)
                  .Turned({0, 14 - angle, 0})
                  .At(Polar(1, angle) * Vec3(0.8f, 0, 0.52f));
  const Solid scallion = Lathe({{0.1f, 0, kHerb}, {0.09f, 0.07f}, {0.05f, 0.07f, kLime}, {0, 0.04f}}, 5);
  return Solid{Tube(Spline({{-1.1f, 0, 0}, {0, 0, 0}, {1.1f, 0, 0}}, 8), {0.06f, 0.42f, 0.52f, 0.42f, 0.06f},
                    kDough, 10)
                   .Scaled({1, 0.8f, 1})
                   .Faded(kSeared, {0, 0, -0.15f}, {0, 0, -0.5f}),
               pleats,
               OnBothFaces({scallion.At({-0.15f, 0.39f, -0.02f}), scallion.At({0.16f, 0.37f, -0.12f})})}
      .Warped(bend);
}

Solid RamenBowl() {
  constexpr Color kBowl = Color::Hex(0xDE2F2F), kBroth = Color::Hex(0xDB9230);
  const auto noodle = [](float radius) { return Tube(Arc(radius, 150, 370, 5), {0.055f}, kNoodle, 3); };
  const Solid toppings{
      Solid{noodle(0.16f), noodle(0.32f), noodle(0.48f)}.At({0, 0.02f, -0.2f}),
      Solid{Dome({0.22f, 0.1f, 0.29f}, kChina), Dome({0.13f, 0.07f, 0.14f}, kYolk, 6).At({0, 0.07f, 0})}
          .Turned({0, -25, 0})
          .At({-0.46f, 0.04f, 0.14f}),
      Solid{Extrusion(Star(7, 0.25f, 0.2f), 0.08f, kChina), Disc(0.12f, kIcing, 6).At({0, 0.09f, 0})}.At(
          {0.45f, 0.02f, 0.08f}),
      Box({0.46f, 0.04f, 0.55f}, kNori).Turned({-38, 0, 0}).At({-0.05f, 0.16f, 0.66f}),
      Sprinkled(Dome(Vec3(0.075f), kHerb, 4, 1), 5, 0, 0.18f).At({0, 0.04f, 0.14f})};
  return {Lathe({{0, 0, kBowl},
                 {0.45f, 0},
                 {0.86f, 0.36f},
                 {1.02f, 0.84f},
                 {0.9f, 0.86f, kCream},
                 {0.82f, 0.7f, kBroth},
                 {0, 0.7f}},
                16),
          toppings.At({0, 0.7f, 0}),
          Rod({0.05f, 0.92f, 0.45f}, {1.2f, 0.96f, 0.62f}, 0.045f, kCocoa, 4)
              .Row(2, {-0.02f, 0, 0.15f})
              .Turned({0, -12, 0})};
}

Solid HotPot() {
  constexpr Color kIron = Color::Hex(0x3B3F4C), kBroth = Color::Hex(0xE8481E);
  const Solid mushroom{Dome({0.21f, 0.14f, 0.21f}, kCocoa, 7),
                       Patch(Star(4, 0.15f, 0.04f), kCream).At({0, 0.145f, 0})};
  const Solid food{
      Box(Vec3(0.26f), kCream).Row(2, {0.3f, 0, 0.06f}).Turned({0, 25, 0}).At({-0.3f, 0.02f, -0.42f}),
      mushroom.Row(2, {0.2f, 0, 0.36f}).At({0.45f, 0, -0.3f}),
      Leaf(0.65f, 0.42f, kLime)
          .Turned({0, 0, 16})
          .Around(3, 32)
          .Turned({0, -175, 0})
          .At({-0.1f, 0.04f, 0.05f}),
      Cylinder(0.15f, 0.12f, kLemon, 7).Row(2, {0.24f, 0.02f, -0.2f}).At({0.32f, 0, 0.42f})};
  return {Lathe({{0, 0, kIron},
                 {0.78f, 0},
                 {0.98f, 0.3f},
                 {1, 0.72f, Color::Hex(0x6A7185)},
                 {0.87f, 0.74f, kIron},
                 {0.84f, 0.6f, kBroth},
                 {0, 0.6f}},
                16),
          Tube(Arc(0.3f, -100, 100, 4), {0.075f}, kYolk, 4).At({0.96f, 0.62f, 0}).Paired(),
          food.At({0, 0.6f, 0})};
}

}  // namespace

ItemLine NoodleLine() {
  return {{{.build = Egg, .iconPitch = 58},
           {.build = NoodleNest, .iconPitch = 52},
           {.build = Dumpling, .iconPitch = 62, .iconYaw = -15, .scale = 1.05f},
           {.build = RamenBowl, .iconPitch = 44, .upright = true},
           {.build = HotPot, .iconPitch = 44, .iconYaw = -18, .upright = true, .scale = 1.08f}}};
}

}  // namespace Vorne::Client::Solids

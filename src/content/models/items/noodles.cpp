/*
 * Models the noodle line, from egg to hot pot, and lists the designs by level. The egg and the
 * nest can tumble and show a finished face on either side; the rest stay upright. Bowl and pot are
 * turned vessels closed by their broth. Their food is built with the broth's surface at y = 0 and
 * lifted at the end, so a new broth level needs only a new lift.
 */
#include <cmath>

#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kNoodle = Color::Hex(0xFFD84F);

Solid Egg() {
  Outline white = Circle(1, 24);
  // The sine makes five gentle lobes, and x * y stretches one diagonal while it squeezes the
  // other. A point at 18 degrees moves out to 1 + 0.07 + 0.018 = 1.088.
  for (Vec2& point : white)
    point *= 1 + 0.07f * std::sin(5 * std::atan2(point.y, point.x)) + 0.06f * point.x * point.y;
  return OnBothFaces({Loft(white, {{1, 0, kChina}, {0.9f, 0.14f}, {0, 0.2f}}),
                      Dome({0.48f, 0.32f, 0.48f}, kYolk, 14, 3).At({0.05f, 0.14f, 0.04f})});
}

Solid NoodleNest() {
  Solid nest = Ellipsoid({0.75f, 0.2f, 0.75f}, Color::Hex(0xC27A16), 8, 2);
  // Adds to nest directly, so the loops below must run before the return uses it. Tilted rings at
  // different turns cross each other, and the brown ellipsoid fills the gaps between them.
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
  constexpr Color kBamboo = Color::Hex(0xC9862F), kBinding = Color::Hex(0x8F5420),
                  kFold = Color::Hex(0xF0DDBC);
  const Profile pouch{{0.62f, 0},     {0.72f, 0.2f},  {0.62f, 0.46f}, {0.38f, 0.68f},
                      {0.13f, 0.82f}, {0.17f, 0.96f}, {0, 0.9f}};
  const auto pleats = [&](int along, int around) { return along > 1 && around % 2 ? kFold : kChina; };
  const auto pinch = [](Vec3 p) {
    // The crease starts at y = 0.2 and is full from 0.7, so the foot stays round. Its nine waves
    // match the pouch's eighteen sides, two to a fold, so change both together. The twist grows
    // with the square of the height, to about 65 degrees at 0.96.
    const float crease = 1 + 0.13f * Clamp01(2 * p.y - 0.4f) * std::cos(9 * std::atan2(p.z, p.x));
    return Euler({0, 70 * p.y * p.y, 0}) * (p * Vec3(crease, 1, crease));
  };
  return {Lathe({{0, 0, kBamboo},
                 {1, 0},
                 {1, 0.18f, kBinding},
                 {1, 0.26f, kBamboo},
                 {1, 0.44f},
                 {0.88f, 0.45f},
                 {0.88f, 0.3f, kHerb},
                 {0, 0.3f}},
                16),
          Lathe(pouch, 18, pleats).Warped(pinch).At({0, 0.3f, 0})};
}

Solid RamenBowl() {
  constexpr Color kBowl = Color::Hex(0xDE2F2F), kBroth = Color::Hex(0xC9761F);
  const auto noodle = [](float radius) { return Tube(Arc(radius, 150, 370, 5), {0.075f}, kNoodle, 4); };
  const Solid toppings{
      Solid{noodle(0.16f), noodle(0.32f), noodle(0.48f)}.Turned({0, 50, 0}).At({-0.18f, 0.03f, -0.1f}),
      Solid{Dome({0.22f, 0.1f, 0.29f}, kChina), Dome({0.13f, 0.07f, 0.14f}, kYolk, 6).At({0, 0.07f, 0})}
          .Turned({0, -25, 0})
          .Scaled(1.15f)
          .At({0.4f, 0.04f, -0.3f}),
      Solid{Extrusion(Star(7, 0.25f, 0.2f), 0.08f, kChina), Disc(0.12f, kIcing, 6).At({0, 0.09f, 0})}.At(
          {0.3f, 0.02f, 0.26f}),
      Box({0.46f, 0.04f, 0.55f}, kNori).Turned({-38, 0, 0}).At({0, 0.16f, 0.66f}).Turned({0, -30, 0}),
      Sprinkled(Dome(Vec3(0.075f), kHerb, 4, 1), 5, 0, 0.18f).At({-0.14f, 0.06f, 0.08f})};
  // The chopsticks cross the rim at about 0.95, above its 0.86, and reach past the bowl. They
  // count toward the measured width, which makes the bowl itself smaller on the board.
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
  // The handles' arcs run past a half circle, from -100 to 100 degrees, so their ends sink into
  // the wall.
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

// Bowl and pot need no lean, because their contents already face the camera above.
ItemLine NoodleLine() {
  return {{{.build = Egg, .iconPitch = 58},
           {.build = NoodleNest, .iconPitch = 52},
           {.build = Dumpling, .iconPitch = 28, .upright = true, .lean = 30, .scale = 0.95f},
           {.build = RamenBowl, .iconPitch = 44, .upright = true},
           {.build = HotPot, .iconPitch = 44, .iconYaw = -18, .upright = true, .scale = 1.08f}}};
}

}  // namespace Vorne::Client::Solids

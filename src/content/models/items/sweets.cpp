/*
 * Models five sweets as solids and returns their builders as one item line. The flat ones carry
 * their details on both faces, while the cone and the sundae are stacked upright along y, and the
 * cone is then laid down. Checks, stripes and hoops come from the cell numbers that the shape
 * functions pass to their paint.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kMint = Color::Hex(0x6FE3BE), kWafer = Color::Hex(0xEBA947);

Solid Chocolate() {
  // Circle(1, 4) has its corners on the axes, so the turn by 45 degrees squares it up. A radius of
  // 0.36 gives sides of 0.51, and the rows' steps of 0.55 and 0.53 leave grooves between the
  // pieces.
  const Solid square =
      Loft(Circle(1, 4), {{0.36f, 0, kCocoa}, {0.26f, 0.11f, Color::Hex(0x7C4526)}, {0, 0.11f}})
          .Turned({0, 45, 0});
  return {Box({1.14f, 0.22f, 1.7f}, kCocoa),
          RoundedBox({1.26f, 0.46f, 0.8f}, 0.08f, Color::Hex(0x7B3FD1)).At({0, 0, -0.58f}),
          Box({1.3f, 0.48f, 0.17f}, kLemon).Turned({0, 7, 0}).At({0, 0, -0.2f}),
          OnBothFaces(square.Row(2, {0.55f, 0, 0}).Row(2, {0, 0, 0.53f}).At({0, 0.11f, 0.31f}))};
}

Solid Cookie() {
  // The arc runs from 72 to 372 degrees, and the five points added close the gap from 12 to 72 as
  // a bite. Their angles keep rising, so the Loft toward the centre does not fold over itself.
  Outline edge;
  for (const Vec3 point : Arc(1, 72, 372, 13)) edge.push_back({point.x, point.z});
  edge.insert(edge.end(), {{0.76f, 0.24f}, {0.66f, 0.42f}, {0.46f, 0.48f}, {0.42f, 0.7f}, {0.32f, 0.78f}});
  const Solid chip = Dome({0.17f, 0.1f, 0.13f}, Color::Hex(0x45220F), 5, 2);
  Solid chips;
  for (const Vec2 place : {Vec2(0.05f, 0.05f), Vec2(-0.1f, 0.62f), Vec2(-0.55f, 0.25f), Vec2(-0.52f, -0.38f),
                           Vec2(0.05f, -0.6f), Vec2(0.58f, -0.22f)})
    chips += chip.Turned({0, place.x * 300, 0}).At({place.x, 0.21f, place.y});
  return OnBothFaces(
      {Loft(edge,
            {{1, 0, Color::Hex(0xCE8434)}, {0.94f, 0.14f, Color::Hex(0xEDB05A)}, {0.72f, 0.22f}, {0, 0.24f}}),
       chips});
}

Solid Doughnut() {
  // Iced on both faces, so that it looks the same however it lands.
  Solid sprinkles;
  float turn = 0;
  for (const Color color : {kChina, kLemon, Color::Hex(0x38C6F4)})
    sprinkles += Sprinkled(Patch({{-0.1f, -0.035f}, {0.1f, -0.035f}, {0.1f, 0.035f}, {-0.1f, 0.035f}}, color),
                           5, 0.48f, 0.78f)
                     .Turned({0, turn += 24, 0});
  const Solid icing = Lathe(
      {{0.93f, 0.17f, Color::Hex(0xFF62A5)}, {0.82f, 0.33f}, {0.62f, 0.39f}, {0.42f, 0.33f}, {0.32f, 0.18f}},
      16);
  return {Torus(0.65f, 0.36f, kWafer, 16, 6), OnBothFaces({icing, sprinkles.At({0, 0.395f, 0})})};
}

Solid Scoop(Color color, int sides) {
  return Lathe({{0, -0.3f, color},
                {1.1f, -0.3f},
                {1.1f, -0.08f},
                {0.96f, 0.05f},
                {0.9f, 0.45f},
                {0.55f, 0.85f},
                {0, 1}},
               sides);
}

Solid IceCreamCone() {
  // The parity of the two cell numbers makes a checker. The cone's side count has to stay even, or
  // equal cells meet where the ring closes.
  const auto waffle = [&](int along, int around) {
    return (along + around) % 2 ? kWafer : Color::Hex(0xC97F2A);
  };
  // The scoops overlap what they rest on: the lower one reaches down to 1.52 - 0.3 * 0.58 = 1.35,
  // below the cone's rim at 1.4.
  return Solid{
      Lathe({{0, 0}, {0.13f, 0.26f}, {0.24f, 0.56f}, {0.35f, 0.86f}, {0.46f, 1.16f}, {0.54f, 1.4f}}, 10,
            waffle),
      Solid{Scoop(kMint, 12), Strewn(Dome({0.11f, 0.06f, 0.09f}, kCocoa, 4, 1), 10, Vec3(0.96f), 0.05f, 0.6f)}
          .Scaled(0.58f)
          .At({0, 1.52f, 0}),
      Scoop(kIcing, 12).Scaled(0.47f).At({0, 2.08f, 0})}
      .Turned({90, 0, 0});
}

Solid Sundae() {
  constexpr Color kDish = Color::Hex(0x6CC8F2);
  // The dish has no hollow: its last band closes it flat at y = 1.2, and the domes, which have no
  // underside, rest on that.
  return {
      Lathe({{0, 0}, {0.55f, 0}, {0.13f, 0.18f}, {0.14f, 0.45f}, {0.66f, 0.72f}, {0.98f, 1.2f}, {0, 1.2f}},
            12, Stripes({kDish, Color::Hex(0xA5E2FA)})),
      Dome(Vec3(0.5f), kCocoa, 9, 3).At({-0.44f, 1.2f, -0.16f}),
      Dome(Vec3(0.5f), kIcing, 9, 3).At({0.44f, 1.2f, -0.16f}),
      Whip(1.5f, kCream, 8).Scaled(0.52f).At({0, 1.48f, 0}),
      Cherry().Scaled(0.19f).At({0, 2.3f, 0}),
      Tube(Spline({{0.4f, 1.4f, 0.25f}, {0.66f, 1.85f, 0.25f}, {0.92f, 2.3f, 0.25f}}, 5), {0.1f},
           Hoops({kWafer, kCocoa}), 5)};
}

}  // namespace

ItemLine SweetsLine() {
  return {{{.build = Chocolate, .iconPitch = 66, .iconYaw = 25, .scale = 1.05f},
           {.build = Cookie, .iconPitch = 64},
           {.build = Doughnut, .iconPitch = 52, .scale = 0.96f},
           {.build = IceCreamCone, .iconPitch = 88, .iconYaw = 22, .scale = 1.15f},
           {.build = Sundae, .iconPitch = 14, .upright = true, .lean = 55}}};
}

}  // namespace Vorne::Client::Solids

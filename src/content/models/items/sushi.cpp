/*
 * Models five rice dishes as solids and returns their builders as one item line. Small helpers
 * make the grains, the roll and the draped fish, which the dishes then scale, colour and place.
 * Several pieces are sunk a little into what carries them, so that no gap opens and open
 * undersides stay hidden.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kRice = Color::Hex(0xFFFFFF), kRiceShade = Color::Hex(0xEFE8DA);

Solid Grain() { return Dome({0.17f, 0.11f, 0.085f}, kRice, 5, 2); }

Solid RiceMound() {
  constexpr Color kIndigo = Color::Hex(0x3558B8);
  const Vec3 mound{0.74f, 0.78f, 0.74f};
  // The bowl's profile stops at radius 0.6 and leaves a hole, which the rice covers with its
  // radius of 0.74.
  return {Lathe({{0, 0, kIndigo},
                 {0.5f, 0},
                 {0.86f, 0.24f},
                 {1.02f, 0.56f, Color::Hex(0x5C86E8)},
                 {0.92f, 0.6f},
                 {0.6f, 0.45f}}),
          Solid{Dome(mound, kRiceShade, 10, 3), Strewn(Grain(), 30, mound * 0.96f, 0.1f)}.At({0, 0.46f, 0})};
}

Solid RiceBall() {
  // Two rounds of smoothing turn 7 points into 28 and cut the tip down from z = 1.3 to 1.2125.
  const Outline triangle = Smoothed(Smoothed({{0, 1.3f},
                                              {-0.22f, 0.95f},
                                              {-1.05f, -0.4f},
                                              {-1.1f, -0.8f},
                                              {1.1f, -0.8f},
                                              {1.05f, -0.4f},
                                              {0.22f, 0.95f}}));
  const Solid sesame = Ellipsoid({0.07f, 0.03f, 0.04f}, kPupil, 4, 2);
  return {
      Loft(triangle,
           {{0, -0.42f, kRice}, {0.78f, -0.4f}, {1, -0.16f}, {1, 0.16f}, {0.78f, 0.4f}, {0, 0.42f}}),
      RoundedBox({0.8f, 0.92f, 0.9f}, 0.12f, kNori).At({0, 0, -0.42f}),
      OnBothFaces({Dome({0.2f, 0.1f, 0.2f}, kTuna).At({0, 0.4f, 0.45f}),
                   Solid{sesame.Turned({0, 40, 0}).At({0.42f, 0.42f, 0.17f}), sesame.At({0.6f, 0.41f, -0.2f})}
                       .Paired()})};
}

// Upright, with its top at y = 0.6.
Solid Roll(int sides, Color filling) {
  // A colour paints the band that starts at its point. That is why rice is named at radius 0.4 on
  // the way out but at 0.84 on the way in.
  return Lathe({{0, -0.6f, filling},
                {0.4f, -0.6f, kRice},
                {0.84f, -0.58f, kNori},
                {1, -0.52f},
                {1, 0.52f},
                {0.84f, 0.58f, kRice},
                {0.4f, 0.6f, filling},
                {0, 0.6f}},
               sides);
}

Solid MakiRoll() {
  const Solid filling{
      RoundedBox({0.56f, 0.2f, 0.56f}, 0.09f, kSalmon).Turned({0, 15, 0}).At({-0.13f, 0.6f, 0.08f}),
      Dome({0.2f, 0.13f, 0.27f}, kLime, 6).At({0.28f, 0.6f, 0.02f}),
      Dome({0.2f, 0.12f, 0.16f}, kYolk, 6).At({0.02f, 0.6f, -0.3f})};
  return {Roll(16, kHerb), OnBothFaces(filling)};
}

// A slice of fish draped along x.
Solid Topping(const Paint& paint, int stripes, int sides) {
  // Inner points shift by 0.3 of a step, odd ones forward and even ones back. With 5 stripes they
  // fall at 1.3, 1.7, 3.3 and 3.7, so even segments are wide and odd ones just 0.4 of a step. An
  // odd count keeps both ends wide.
  Path spine;
  for (int i = 0; i <= stripes; ++i)
    spine.push_back(
        {Lerp(-1.f, 1.f, (float(i) + (i % 2 ? 0.3f : -0.3f) * float(i > 0 && i < stripes)) / float(stripes)),
         0, 0});
  // The warp flattens the tube to 36 %, slants it by z and bends it down from its middle: the
  // centre line drops from 0.36 to 0.1 at either end.
  return Tube(spine, {0.3f, 0.5f, 0.53f, 0.53f, 0.53f, 0.5f, 0.3f}, paint, sides).Warped([](Vec3 p) {
    return Vec3(p.x + 0.3f * p.z, 0.36f + p.y * 0.36f - 0.26f * p.x * p.x - 0.3f * p.z * p.z, p.z);
  });
}

Solid SalmonNigiri() {
  return {RoundedBox({1.6f, 0.58f, 0.84f}, 0.27f, kRice, 2).At({0, -0.06f, 0}),
          Strewn(Grain().Scaled(0.85f), 13, {0.8f, 0.32f, 0.44f}, -1, 0.1f).At({0, -0.06f, 0}),
          Topping(Hoops({kSalmon, kSalmonFat}), 13, 8).Scaled({1.05f, 1.1f, 1.12f})};
}

Solid SushiBoard() {
  constexpr Color kLacquer = Color::Hex(0x8A4520);
  const auto nigiri = [](const Paint& paint) {
    return Solid{Box({1.5f, 0.5f, 0.8f}, kRice), Topping(paint, 5, 5)}.Scaled(0.4f).Turned({0, -68, 0});
  };
  const auto maki = [](Color filling) {
    return Lathe({{1, 0, kNori}, {1, 1.1f}, {0.8f, 1.15f, kRice}, {0.42f, 1.15f, filling}, {0, 1.2f}}, 8)
        .Scaled(0.25f);
  };
  // The board's top is at y = 0. The nigiri reach down to -0.25 * 0.4 = -0.1 and are raised by 0.1
  // to stand on it; the maki, open underneath, start at 0. Three hoop colours over five segments
  // put the nori on the wide middle one alone.
  return {RoundedBox({2.1f, 0.18f, 1.6f}, 0.07f, kLacquer).At({0, -0.09f, 0}),
          Box({0.2f, 0.2f, 1.4f}, kCocoa).At({0.65f, -0.26f, 0}).Paired(),
          nigiri(Hoops({kSalmon, kSalmonFat})).At({-0.6f, 0.1f, 0.3f}),
          nigiri(kTuna).At({0, 0.1f, 0.3f}),
          nigiri(Hoops({kLemon, kLemon, kNori})).At({0.6f, 0.1f, 0.3f}),
          maki(kSalmon).At({-0.68f, 0, -0.45f}),
          maki(kLime).At({-0.16f, 0, -0.45f}),
          maki(kTuna).At({0.36f, 0, -0.45f}),
          Dome({0.17f, 0.24f, 0.17f}, kLime, 6).At({0.82f, 0, -0.5f})};
}

}  // namespace

ItemLine SushiLine() {
  return {{{.build = RiceMound, .iconPitch = 28, .upright = true},
           {.build = RiceBall, .iconPitch = 68, .iconYaw = 6},
           {.build = MakiRoll, .iconPitch = 48, .scale = 0.88f},
           {.build = SalmonNigiri, .iconPitch = 35, .iconYaw = -28},
           {.build = SushiBoard, .iconPitch = 52, .iconYaw = -14, .upright = true}}};
}

}  // namespace Vorne::Client::Solids

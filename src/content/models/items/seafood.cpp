/*
 * Models five seafood dishes as solids and lists them as one item line. Primitives are shaped near
 * the origin, chained through shifts and turns and merged by brace lists; the order of the chain
 * matters, because a turn after a shift swings the part about the origin. Parts for OnBothFaces
 * are modelled at or above y = 0 and parts for Paired at positive x. SeafoodLine stores the
 * builders without calling them.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

Solid Shrimp() {
  constexpr Color kShell = Color::Hex(0xFF6E5A), kJoint = Color::Hex(0xFFC9B5), kFin = Color::Hex(0xEE3B33);
  // Tube spreads the seven radii evenly over the 15 points that 14 steps give: point 7 falls on 7
  // * 6 / 14 = 3 and takes the fourth radius, 0.38.
  const Path body = Spline({{-0.95f, 0, 0.35f},
                            {-0.3f, 0, 0.62f},
                            {0.45f, 0, 0.5f},
                            {0.75f, 0, -0.1f},
                            {0.42f, 0, -0.62f},
                            {-0.05f, 0, -0.68f}},
                           14);
  // Segments count from the end with the eyes; 3, 5, 7, 9, 11 and 13 become joints and the first
  // three stay plain.
  const auto segments = [&](int along, int) { return along > 2 && along % 2 ? kJoint : kShell; };
  // Points along negative x, so that Around and the turn by -30 fan it to -30, 4 and 38 degrees
  // before the shift to the body's end.
  const Solid fin = Ellipsoid({0.33f, 0.09f, 0.15f}, kFin, 6, 3).At({-0.28f, 0, 0});
  return {
      Tube(body, {0.08f, 0.4f, 0.42f, 0.38f, 0.32f, 0.24f, 0.14f}, segments, 8),
      fin.Around(3, 34).Turned({0, -30, 0}).At({0, 0, -0.68f}),
      OnBothFaces(Ball(0.09f, kPupil, 6).At({-0.58f, 0.27f, 0.54f})),
      Rod({0, 0, 0}, {-0.1f, 0, -0.34f}, 0.045f, kFin, 3).Row(3, {0.18f, 0, -0.01f}).At({-0.05f, 0, 0.28f}),
      Tube(Spline({{-0.85f, 0, 0.35f}, {-1, 0, 0}, {-0.72f, 0, -0.28f}}, 4), {0.04f, 0.025f}, kFin, 3)};
}

Solid WholeFish() {
  constexpr Color kBack = Color::Hex(0x2488DC), kBelly = Color::Hex(0xD8F4FF), kFin = Color::Hex(0x1E5FB8);
  // Extrusion rises from y = 0, so half the thickness is taken off to centre the fin. Outlines run
  // from x toward z, as Patch needs.
  const auto fin = [&](const Outline& outline) { return Extrusion(outline, 0.12f, kFin).At({0, -0.06f, 0}); };
  const Solid side{
      Dome({0.15f, 0.07f, 0.15f}, kChina).At({-0.58f, 0.23f, 0.1f}),
      Dome({0.085f, 0.06f, 0.085f}, kPupil, 6).At({-0.6f, 0.28f, 0.1f}),
      Leaf(0.45f, 0.28f, kYolk).Turned({0, 22, 0}).At({-0.22f, 0.33f, -0.04f}),
      Tube({{-0.42f, 0.22f, 0.34f}, {-0.32f, 0.32f, 0.05f}, {-0.4f, 0.25f, -0.28f}}, {0.025f}, kFin, 3)};
  // The fade runs along z after the flattening: the back colour stays at 0.1 and above, mixes
  // evenly at -0.1 and has given way to the belly at -0.3.
  return {Tube(Spline({{-1, 0, 0}, {-0.15f, 0, 0}, {0.7f, 0, 0}}, 10),
               {0.1f, 0.42f, 0.53f, 0.52f, 0.37f, 0.13f}, kBack, 10)
              .Scaled({1, 0.62f, 1})
              .Faded(kBelly, {0, 0, 0.1f}, {0, 0, -0.3f}),
          fin({{0.55f, 0}, {0.85f, -0.38f}, {1.15f, -0.5f}, {1, 0}, {1.15f, 0.5f}, {0.85f, 0.38f}}),
          fin({{-0.4f, 0.4f}, {0.4f, 0.25f}, {0.36f, 0.6f}, {-0.08f, 0.76f}}),
          fin({{-0.05f, -0.4f}, {0.25f, -0.66f}, {0.35f, -0.28f}}), OnBothFaces(side)};
}

Solid SalmonSteak() {
  // The notch makes this outline concave. Extrusion closes it with Patch, which can fill such a
  // shape; a Loft shrinking toward the origin would cover the notch.
  const Outline cut = Smoothed({{0, 1.12f},
                                {-0.55f, 0.9f},
                                {-0.88f, 0.2f},
                                {-0.8f, -0.6f},
                                {-0.42f, -1.2f},
                                {-0.22f, -0.95f},
                                {-0.27f, -0.4f},
                                {0, -0.05f},
                                {0.27f, -0.4f},
                                {0.22f, -0.95f},
                                {0.42f, -1.2f},
                                {0.8f, -0.6f},
                                {0.88f, 0.2f},
                                {0.55f, 0.9f}});
  const auto fat = [](Vec3 from, Vec3 middle, Vec3 to) {
    return Tube({from, middle, to}, {0.035f, 0.06f, 0.035f}, kSalmonFat, 3);
  };
  const Solid lines{fat({0.06f, 0, 0.55f}, {0.2f, 0, 0.76f}, {0.4f, 0, 0.8f}),
                    fat({0.15f, 0, 0.36f}, {0.4f, 0, 0.5f}, {0.64f, 0, 0.42f}),
                    fat({0.2f, 0, 0.08f}, {0.48f, 0, 0.16f}, {0.72f, 0, 0}),
                    fat({0.34f, 0, -0.3f}, {0.54f, 0, -0.24f}, {0.7f, 0, -0.4f})};
  // The flesh is narrower but taller than the skin, 0.25 against 0.2, which leaves the skin as a
  // rim. The disc sits 0.01 higher to keep out of the flesh's plane.
  return {
      Extrusion(cut, 0.4f, Color::Hex(0x5A6C86)).Scaled({1.08f, 1, 1.05f}).At({0, -0.2f, 0}),
      OnBothFaces({Extrusion(cut, 0.25f, Color::Hex(0xFF7A5C)).Scaled({0.96f, 1, 0.95f}),
                   Solid{lines.Paired(), Disc(0.12f, kCream, 8).At({0, 0.01f, 0.27f})}.At({0, 0.25f, 0})})};
}

Solid SashimiPlate() {
  // Ends 0.52 out from the origin, because Around turns about it and would otherwise pile the
  // slices on one spot.
  const auto slice = [](Color flesh, Color fat) {
    return Solid{RoundedBox({0.32f, 0.13f, 0.6f}, 0.05f, flesh),
                 Patch({{-0.11f, -0.05f}, {0.11f, 0.02f}, {0.11f, 0.06f}, {-0.11f, -0.01f}}, fat)
                     .Row(3, {0, 0, 0.15f})
                     .At({0, 0.07f, 0})}
        .Turned({0, 0, 16})
        .At({0, 0.22f, 0.52f});
  };
  constexpr Color kSlate = Color::Hex(0x17707E);
  return {
      Loft(
          RoundedRectangle({1.85f, 1.5f}, 0.36f, 2),
          {{0, 0, kSlate}, {0.75f, 0}, {1, 0.17f, Color::Hex(0x35B2BD)}, {0.88f, 0.16f, kSlate}, {0, 0.08f}}),
      Solid{slice(kSalmon, kSalmonFat).Around(3, -32).Turned({0, -17, 0}),
            slice(kTuna, kIcing).Around(3, 32).Turned({0, 17, 0})}
          .At({0, 0, -0.2f}),
      Leaf(0.65f, 0.45f, kLime).Around(2, 75).Turned({0, 52, 0}).At({0, 0.2f, -0.15f}),
      Dome({0.22f, 0.24f, 0.22f}, kCream).At({0, 0.16f, -0.22f})};
}

Solid LobsterPlatter() {
  constexpr Color kShell = Color::Hex(0xEB3323), kDark = Color::Hex(0xB81E1A);
  const Solid claw{Dome({0.2f, 0.2f, 0.33f}, kShell, 7).At({0.06f, 0, 0.26f}),
                   Dome({0.08f, 0.12f, 0.22f}, kDark, 5).Turned({0, -32, 0}).At({-0.19f, 0, 0.36f})};
  const Solid side{
      Tube({{0.1f, 0.08f, 0.1f}, {0.46f, 0.08f, 0.16f}, {0.5f, 0.08f, 0.42f}}, {0.07f}, kDark, 4),
      claw.Turned({0, -12, 0}).At({0.47f, 0.05f, 0.34f}),
      Rod({0.1f, 0.06f, 0}, {0.48f, 0.04f, -0.14f}, 0.035f, kDark, 3)
          .Row(3, {0, 0, 0.13f})
          .At({0, 0, -0.12f}),
      Dome(Vec3(0.05f), kPupil, 4, 1).At({0.08f, 0.2f, 0.36f})};
  // The tail fan is shifted, spread and turned back to -42, 0 and 42 degrees, and then moved to
  // the tail's end.
  const Solid lobster{Dome({0.24f, 0.3f, 0.4f}, kShell, 8, 3).At({0, 0, 0.1f}),
                      Tube(Spline({{0, 0.04f, -0.15f}, {0, 0.04f, -0.45f}, {0, 0.04f, -0.75f}}, 5),
                           {0.21f, 0.13f}, Hoops({kShell, kDark}), 5),
                      Dome({0.09f, 0.08f, 0.19f}, kShell, 5, 1)
                          .At({0, 0.04f, -0.16f})
                          .Around(3, 42)
                          .Turned({0, -42, 0})
                          .At({0, 0, -0.7f}),
                      side.Paired()};
  return {Plate(1, Color::Hex(0x8FB4D9), kChina).Scaled({1, 1, 1.2f}), lobster.At({0, 0.13f, 0.04f}),
          Solid{Dome({0.12f, 0.12f, 0.19f}, kLemon, 6, 1).Turned({0, 30, 0}).At({0.46f, 0.15f, -0.62f}),
                Leaf(0.45f, 0.3f).Turned({0, -20, 0}).At({0.4f, 0.16f, -0.5f})}
              .Paired()};
}

}  // namespace

// Designated initialisers must keep the order in which the fields are declared, so a value added
// to a row goes in the place it has in the others.
ItemLine SeafoodLine() {
  return {{{.build = Shrimp, .iconPitch = 70, .scale = 1.08f},
           {.build = WholeFish, .iconPitch = 75, .iconYaw = 20, .scale = 1.2f},
           {.build = SalmonSteak, .iconPitch = 58, .iconYaw = 25},
           {.build = SashimiPlate, .iconPitch = 55, .iconYaw = 10, .upright = true},
           {.build = LobsterPlatter, .iconPitch = 62, .iconYaw = 35, .upright = true, .scale = 1.05f}}};
}

}  // namespace Vorne::Client::Solids

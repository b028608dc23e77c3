/*
 * Models the coffee line, from bean to pot, and lists the designs by level. A vessel is one turned
 * profile; in the open cups it climbs the outside, folds over the lip and ends on the surface of
 * the drink, with no inside below that. Handles, badge and highlight are separate pieces placed by
 * the profile's numbers, so a change to the wall means moving them too.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kBrew = Color::Hex(0x40200F), kCrema = Color::Hex(0xC47F3C);

Solid Bean() {
  // The points lie just under the surface of the ellipsoid below: at x = 0 that is 0.5 high and
  // the groove 0.48. The tube's thickness lifts it into view.
  const Path groove = Spline(
      {{-0.97f, 0.1f, 0}, {-0.55f, 0.39f, 0.14f}, {0, 0.48f, 0}, {0.55f, 0.39f, -0.14f}, {0.97f, 0.1f, 0}},
      10);
  return {Ellipsoid({1, 0.5f, 0.72f}, Color::Hex(0x83461F), 16, 8),
          OnBothFaces(Tube(groove, {0.03f, 0.085f, 0.085f, 0.03f}, Color::Hex(0x2A1208), 4))};
}

Solid Espresso() {
  constexpr Color kSaucer = Color::Hex(0xE23B35);
  return {Plate(1, kSaucer, kSaucer * Color::Hex(0xE0D0D0)),
          Lathe({{0.3f, 0.08f, kChina},
                 {0.53f, 0.35f},
                 {0.63f, 0.85f},
                 {0.54f, 0.87f},
                 {0.51f, 0.76f, kCrema},
                 {0.42f, 0.76f, kBrew},
                 {0, 0.76f}},
                16),
          CupHandle(0.42f, 0.085f, kChina).At({0.64f, 0.56f, 0})};
}

Solid Latte() {
  constexpr Color kMug = Color::Hex(0x38A3EE);
  // Outline points are x and z, so the heart's tip points to -z, which the icon shows at the
  // bottom.
  const Outline heart = Smoothed({{0, -0.58f},
                                  {0.06f, -0.5f},
                                  {0.58f, 0.02f},
                                  {0.48f, 0.46f},
                                  {0.12f, 0.46f},
                                  {0, 0.14f},
                                  {-0.12f, 0.46f},
                                  {-0.48f, 0.46f},
                                  {-0.58f, 0.02f},
                                  {-0.06f, -0.5f}});
  // The heart floats 0.01 above the coffee at 1.14, since two surfaces at one height would
  // flicker.
  return {Lathe({{0, 0, kMug},
                 {0.55f, 0},
                 {0.86f, 0.35f},
                 {0.96f, 0.8f},
                 {0.98f, 1.2f},
                 {0.86f, 1.23f, kCream},
                 {0.78f, 1.14f, kCrema},
                 {0, 1.14f}},
                18),
          Patch(heart, kCream).At({0, 1.15f, 0}), CupHandle(0.7f, 0.14f, kMug).At({0.98f, 0.72f, 0})};
}

Solid TakeawayCup() {
  constexpr Color kSleeve = Color::Hex(0xB9772F), kLid = Color::Hex(0x4A2A1C);
  // The wall widens from 0.58 to 0.67 over a height of 0.75, about 7 degrees off vertical, and 90
  // plus that tilt gives the badge's 97. At y = 0.83 the wall is at 0.626, just behind the badge
  // at 0.64.
  const Solid badge{Disc(0.27f, kCream), Dome({0.13f, 0.04f, 0.18f}, kLid).Turned({0, 30, 0})};
  return {Lathe({{0, 0, kChina},
                 {0.48f, 0},
                 {0.54f, 0.45f, kSleeve},
                 {0.58f, 0.45f},
                 {0.67f, 1.2f},
                 {0.63f, 1.2f, kChina},
                 {0.69f, 1.62f, kLid},
                 {0.78f, 1.62f},
                 {0.77f, 1.77f},
                 {0.65f, 1.79f},
                 {0.6f, 1.98f},
                 {0.5f, 1.98f},
                 {0, 1.92f}},
                16),
          badge.Turned({-97, 0, 0}).At({0, 0.83f, -0.64f})};
}

Solid CoffeePot() {
  constexpr Color kTrim = Color::Hex(0xF04E2E);
  // Spout and handle take opposite sides, -x and +x. The pale streak bends with the glass: its
  // middle is 1.007 from the axis, where the wall is at 0.99.
  return {Lathe({{0, 0, kBrew},
                 {0.7f, 0},
                 {0.95f, 0.25f},
                 {1, 0.6f},
                 {0.93f, 0.9f, kCrema},
                 {0.9f, 0.98f, kGlass},
                 {0.62f, 1.35f, Color::Hex(0xAAB4C2)},
                 {0.62f, 1.55f, kTrim},
                 {0.7f, 1.58f},
                 {0.66f, 1.74f},
                 {0, 1.84f}},
                16),
          Ball(0.15f, kPupil, 6).At({0, 1.92f, 0}),
          Tube({{-0.5f, 1.45f, 0}, {-1, 1.72f, 0}}, {0.24f, 0.07f}, kTrim, 5),
          Tube(Spline({{0.55f, 1.48f, 0}, {1.2f, 1.5f, 0}, {1.42f, 1.05f, 0}, {1.28f, 0.5f, 0}}, 7),
               {0.13f, 0.15f, 0.11f}, kTrim, 5),
          Tube({{-0.6f, 0.28f, -0.76f}, {-0.66f, 0.52f, -0.76f}, {-0.62f, 0.78f, -0.74f}},
               {0.03f, 0.055f, 0.03f}, kCream, 4)};
}

}  // namespace

ItemLine CoffeeLine() {
  return {{{.build = Bean, .iconPitch = 68, .iconYaw = -40},
           {.build = Espresso, .iconPitch = 36, .iconYaw = 10, .upright = true, .lean = 24},
           {.build = Latte, .iconPitch = 44, .iconYaw = 10, .upright = true, .lean = 28, .scale = 1.05f},
           {.build = TakeawayCup, .iconPitch = 14, .upright = true, .lean = 58},
           {.build = CoffeePot, .iconPitch = 14, .upright = true, .lean = 50}}};
}

}  // namespace Vorne::Client::Solids

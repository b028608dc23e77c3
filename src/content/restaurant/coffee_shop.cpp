/*
 * Models a café room from primitives: a shell with walls, windows and street, a painted sky, and
 * eight groups of furniture and decoration. CoffeeShop hands over the builder functions
 * themselves, not their results. Parts are shaped around their own origin and then moved into the
 * room, where the decorated wall stands near z = 3 and lower z lies further into the room. The
 * groups share constants such as kBarTop but no positions, so places that must agree between two
 * functions have to be changed together.
 */
#include "content/models/items/ingredients.h"
#include "content/restaurant/street.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kTeal = Color::Hex(0x2AA5A0), kOak = Color::Hex(0xD99A55), kBrick = Color::Hex(0xD9704C),
                kCoral = Color::Hex(0xF2594B);
constexpr Color kSteel = Color::Hex(0xD5DDE8), kIron = Color::Hex(0x3F4557);
// Height of the worktop's upper face. Bar builds up to it, and EspressoMachine stands its pieces
// on it.
constexpr float kBarTop = 1.15f;

Solid Shell() {
  Solid bricks;
  // Rows alternate between 10 and 9 bricks. Since Row centres its copies, the shorter rows shift
  // by half a step: 10 bricks start at x = -2.7, 9 at -2.4. The blend toward oak cycles through 0,
  // 0.2 and 0.4.
  for (int row = 0; row < 5; ++row)
    bricks += Block({0.56f, 0.21f, 0.1f}, Lerp(kBrick, kOak, 0.2f * float(row % 3)), 0.025f)
                  .Row(10 - row % 2, {0.6f, 0, 0})
                  .At({0, 0.24f * float(row), 2.99f});
  const Solid trim{bricks, Block({6.1f, 0.1f, 0.16f}, kCream).At({0, 1.2f, 2.98f}),
                   Block({0.3f, kWallHeight, 0.38f}, kTeal).At({3.05f, 0, 3.1f}).Paired(),
                   Block({6.6f, 0.26f, 0.56f}, kCream, 0.07f).At({0, kWallHeight - 0.05f, 3.12f})};
  // Two Rows in succession make a 2 by 2 grid, with pane centres at x = ±0.34 and y = ±0.35. Faded
  // must come before At, because its end points are measured from the grid's own centre.
  const Solid window{Block({1.5f, 1.55f, 0.12f}, kChina),
                     Box({0.6f, 0.62f, 0.04f}, Color::Hex(0x8FD6F5))
                         .Row(2, {0.68f, 0, 0})
                         .Row(2, {0, 0.7f, 0})
                         .Faded(kGlass, {0, 0.6f, 0}, {0, -0.6f, 0})
                         .At({0, 0.78f, -0.06f}),
                     Block({1.7f, 0.09f, 0.3f}, kChina).At({0, -0.05f, -0.06f})};
  // Disc and Torus lie flat, so the round pane needs StoodUp. The falling z offsets bring panel,
  // pane and knob forward in that order.
  const Solid door{
      Block({1.3f, 2.65f, 0.2f}, kChina), Block({1.06f, 2.5f, 0.2f}, kTeal).At({0, 0, -0.04f}),
      StoodUp({Disc(0.3f, kGlass, 18), Torus(0.32f, 0.05f, kCream, 18, 4)}).At({0, 1.8f, -0.15f}),
      Ball(0.07f, kYolk).At({0.36f, 1.1f, -0.2f})};
  // The clock is laid out flat with its face up, then stood up as a whole, so the y offsets here
  // become depth. One bent tube makes both hands: its middle point is the centre of the dial.
  const Solid clock =
      StoodUp({Cylinder(0.36f, 0.05f, kChina, 20), Torus(0.38f, 0.06f, kCoral, 20).At({0, 0.04f, 0}),
               Tube({{0, 0.07f, 0.26f}, {0, 0.07f, 0}, {0.17f, 0.07f, -0.08f}}, {0.03f}, kIron)});
  // The two windows end up at x = -0.2 and 1.9 on the side wall. Plants hangs its troughs at the
  // same x values, so move them together.
  return {
      Street(Color::Hex(0xFFB03A)),
      BareRoom(Color::Hex(0xE0AC6E), Color::Hex(0xFFEBC6)),
      OnBothWalls(trim),
      door.At({-2.1f, 0, 2.98f}),
      OnSideWall(clock.At({-1.75f, 2.1f, 2.98f})),
      OnSideWall(window.Row(2, {2.1f, 0, 0}).At({0.85f, 1.4f, 2.98f})),
      Cat(Color::Hex(0x9AA0B5)).Scaled(1.15f).Turned({0, 50, 0}).At({-3.8f, kStreetLevel + 0.08f, -0.9f})};
}

Solid Sky() {
  // A flat picture of a house: the second coordinate of the outline is height, and the gable rises
  // 0.55 above `height`. Walls and panes overlap in one plane, so they go on different layers. The
  // pane grid hangs from the top: for height 5.7 the upper row is centred at 5.35 and the lowest
  // at 3.55.
  const auto house = [](float x, float height, Color color) {
    const Solid panes =
        Patch(RoundedRectangle({0.24f, 0.34f}, 0.05f, 1), kCream).Row(2, {0.5f, 0, 0}).Row(4, {0, 0, 0.6f});
    return Solid{
        OnLayer(3, Patch({{-0.65f, 2}, {0.65f, 2}, {0.65f, height}, {0, height + 0.55f}, {-0.65f, height}},
                         color)),
        OnLayer(4, panes.At({0, 0, height - 1.25f}))}
        .At({x, 0, 0});
  };
  constexpr Color kFacades[] = {Color::Hex(0xF5B3B0), Color::Hex(0xB5C6F0), Color::Hex(0xF7D79A)};
  Solid sky = PaintedSky(Color::Hex(0x45B8F0), Color::Hex(0xEAFBF5));
  int count = 0;
  // Houses are 1.3 wide and 1.3 apart, so they touch. The offset 4.55 is 1.3 * 7 / 2, which
  // centres eight of them; another number of heights needs another offset.
  for (const float height : {5.7f, 6.3f, 5.3f, 5.1f, 5.2f, 5.5f, 6.4f, 5.8f}) {
    sky += house(1.3f * float(count) - 4.55f, height, kFacades[count % 3]);
    ++count;
  }
  return sky;
}

Pieces TiledFloor() {
  constexpr int kTiles = 8;
  Pieces rows(kTiles);
  for (int row = 0; row < kTiles; ++row)
    for (int column = 0; column < kTiles; ++column)
      rows[row] += Box({0.77f, 0.04f, 0.77f}, (row + column) % 2 ? kCream : Color::Hex(0x6CC7BD))
                       .At(Vec3(column - 3.5f, 0, 3.5f - row) * 0.772f);
  return rows;
}

Pieces Bar() {
  // The worktop is placed its own thickness of 0.14 below kBarTop, so that it ends exactly there.
  const Solid bar{Block({3.7f, 1.05f, 0.8f}, kTeal),
                  Block({0.72f, 0.7f, 0.06f}, Lerp(kTeal, kWhite, 0.25f), 0.025f)
                      .Row(4, {0.88f, 0, 0})
                      .At({0, 0.17f, -0.4f}),
                  Block({3.95f, 0.14f, 1.05f}, kOak, 0.05f).At({0, kBarTop - 0.14f, 0})};
  // One line of the menu: a long dash and a short one. Four copies, 0.19 apart, fill the board
  // below.
  const Solid chalk{Box({0.7f, 0.05f, 0.02f}, kChina).At({-0.2f, 0, 0}),
                    Box({0.18f, 0.05f, 0.02f}, kYolk).At({0.45f, 0, 0})};
  const Solid menu{Block({1.55f, 1.1f, 0.1f}, kOak),
                   Block({1.37f, 0.92f, 0.1f}, kIron).At({0, 0.09f, -0.02f}),
                   chalk.Row(4, {0, 0.19f, 0}).At({0, 0.55f, -0.08f})};
  // The cups carry the depth of 2.78 that puts them on the shelf, so the finished group is moved
  // only in x and y.
  const Solid cups{Shelf(1.7f, kOak),
                   Solid{Served(CoffeeLine()[3], 0.3f).Row(2, {0.36f, 0, 0}).At({-0.45f, 0, 0}),
                         Served(CoffeeLine()[4], 0.62f).At({0.4f, 0, 0})}
                       .At({0, 0, 2.78f})};
  return {bar.At({1, 0, 1.45f}), menu.At({0.1f, 1.5f, 2.96f}), cups.At({2, 2.25f, 0})};
}

Pieces EspressoMachine() {
  // One brewing head with its handle, cup and dial. The machine takes two, at x = ±0.25.
  const Solid tap{
      Cylinder(0.1f, 0.14f, kSteel).At({0, 0.34f, 0}), Rod({0, 0.38f, 0}, {0, 0.36f, -0.32f}, 0.035f, kPupil),
      Cylinder(0.08f, 0.13f, kChina).At({0, 0.09f, 0}),
      StoodUp({Cylinder(0.09f, 0.03f, kChina), Cylinder(0.03f, 0.04f, kPupil)}).At({0, 0.64f, -0.16f})};
  const Solid machine{Block({1.2f, 0.09f, 0.8f}, kSteel), Block({1.15f, 0.6f, 0.36f}, kIron).At({0, 0, 0.2f}),
                      Block({1.25f, 0.38f, 0.74f}, kCoral, 0.1f).At({0, 0.46f, 0.02f}),
                      tap.Row(2, {0.5f, 0, 0}).At({0, 0, -0.2f}),
                      Cylinder(0.09f, 0.13f, kChina).Row(3, {0.28f, 0, 0}).At({0, 0.84f, 0})};
  // The profile starts at the rim, not on the axis, so it describes no underside; the grinder
  // stands on the bar. Points without a colour continue the band: cocoa runs from 0.42 to 0.66,
  // glass from there to 0.78, then iron.
  const Solid grinder = Lathe({{0.2f, 0, kIron},
                               {0.16f, 0.42f, kCocoa},
                               {0.1f, 0.44f},
                               {0.21f, 0.66f, kGlass},
                               {0.23f, 0.78f, kIron},
                               {0, 0.84f}},
                              12);
  // These x and z values lie on the worktop, which Bar centres on (1, 1.45). Moving the bar means
  // moving them too.
  return {machine.At({1.3f, kBarTop, 1.45f}), grinder.At({2.4f, kBarTop, 1.45f}),
          Served(CoffeeLine()[2], 0.46f).At({0.15f, kBarTop, 1.25f}),
          Served(CoffeeLine()[1], 0.42f).At({-0.5f, kBarTop, 1.3f})};
}

Pieces Tables() {
  // Oak starts at the underside of the top, at 0.76, and the pale inlay at 0.86. That last height
  // is where `setting` puts the food.
  const Solid table = Lathe({{0.34f, 0, kIron},
                             {0.06f, 0.1f},
                             {0.06f, 0.76f, kOak},
                             {0.62f, 0.76f},
                             {0.64f, 0.85f},
                             {0.56f, 0.86f, kChina},
                             {0, 0.86f}},
                            20);
  // The back is on the +x side. Placed at x = 0.85 and mirrored by Paired, the two chairs
  // therefore face each other across the table.
  const Solid chair{Rod({0.2f, 0, 0.2f}, {0.14f, 0.45f, 0.14f}, 0.03f, kIron).Around(4),
                    Lathe({{0, 0.42f, kCoral}, {0.29f, 0.44f}, {0.28f, 0.53f}, {0, 0.56f}}),
                    Tube(Spline({{0.22f, 0.45f, -0.18f},
                                 {0.3f, 0.9f, -0.2f},
                                 {0.33f, 1.06f, 0},
                                 {0.3f, 0.9f, 0.2f},
                                 {0.22f, 0.45f, 0.18f}},
                                10),
                         {0.035f}, kIron, 5),
                    Ellipsoid({0.05f, 0.15f, 0.19f}, kCoral).At({0.3f, 0.88f, 0})};
  const auto setting = [&](const ItemDesign& treat, const ItemDesign& drink) {
    return Solid{table, chair.At({0.85f, 0, 0}).Paired(), Served(treat, 0.5f).At({-0.18f, 0.86f, -0.12f}),
                 Served(drink, 0.36f).At({0.24f, 0.86f, 0.16f})};
  };
  // Turned works about the origin, so it comes before At; the other way round, the table would
  // swing away from its place.
  return {setting(BreadLine()[2], CoffeeLine()[2]).Turned({0, 90, 0}).At({1.85f, 0, -1.35f}),
          setting(CakeLine()[2], JuiceLine()[2]).Turned({0, 20, 0}).At({-0.6f, 0, -1.95f})};
}

Pieces PastryCase() {
  // The base ends at 0.63 + 0.08 = 0.71 and the glass shelf at 1.2 + 0.05 = 1.25. The sweets and
  // cakes below use these two heights.
  const Solid stand{Block({1, 0.65f, 1.9f}, Color::Hex(0xFF9DB8)),
                    Block({1.1f, 0.08f, 2}, kChina).At({0, 0.63f, 0}),
                    Block({0.55f, 0.05f, 1.95f}, kGlass, 0.02f).At({0.24f, 1.2f, 0}),
                    Rod({0.48f, 0.7f, 0}, {0.48f, 1.22f, 0}, 0.03f, kYolk).Row(2, {0, 0, 1.85f}),
                    Tube(Spline({{-0.5f, 0.7f, 0}, {-0.36f, 1.08f, 0}, {0, 1.22f, 0}}, 5), {0.03f}, kYolk)
                        .Row(2, {0, 0, 1.85f})};
  const Vec3 place{-2.2f, 0, 0.45f};
  return {stand.At(place),
          Served(SweetsLine()[2], 0.42f).Row(4, {0, 0, 0.45f}).At(place + Vec3(-0.24f, 0.71f, 0)),
          Served(CakeLine()[3], 0.62f).At(place + Vec3(0.24f, 1.25f, 0.55f)),
          Served(CakeLine()[1], 0.34f).Row(2, {0, 0, 0.45f}).At(place + Vec3(0.24f, 1.25f, -0.4f))};
}

Pieces Lamps() {
  // Modelled with the shade at the origin. The arm reaches back to z = 0.55, which the move by
  // 2.45 brings to the wall at z = 3. The return below therefore only picks x and a small lift.
  const Solid lamp =
      Solid{Tube(Spline({{0, 0.2f, 0.55f}, {0, 0.5f, 0.35f}, {0, 0.48f, 0.05f}, {0, 0.25f, 0}}, 8), {0.03f},
                 kIron, 5),
            Dome({0.3f, 0.28f, 0.3f}, kYolk, 14, 4), Ball(0.17f, kWhite, 10).At({0, -0.06f, 0})}
          .At({0, 2.75f, 2.45f});
  // The lemon band from 2.08 to 2.5 is the lit part. Two points at y = 2.5 make the flat eave
  // under the cap.
  const Solid streetLamp{Lathe({{0.2f, 0, kIron},
                                {0.07f, 0.35f},
                                {0.05f, 2},
                                {0.16f, 2.08f, kLemon},
                                {0.24f, 2.5f, kIron},
                                {0.32f, 2.5f},
                                {0, 2.78f}},
                               8)};
  return {lamp.At({-1.5f, 0.1f, 0}), lamp.At({0.6f, 0.1f, 0}), OnSideWall(lamp.At({0.25f, 0.1f, 0})),
          OnSideWall(lamp.At({2.3f, 0.1f, 0})), streetLamp.At({1.9f, kStreetLevel, -4.3f})};
}

Pieces Plants() {
  // The last two points form the soil, which dips from 0.52 at the rim to 0.48 in the middle,
  // where the leaves start.
  const Solid pot = Lathe(
      {{0.22f, 0, kBrick}, {0.31f, 0.4f}, {0.36f, 0.4f}, {0.36f, 0.52f}, {0.28f, 0.52f, kCocoa}, {0, 0.48f}});
  const Solid fern{pot, Solid{Leaf(0.8f, 0.38f).Turned({0, 0, 32}).Around(7),
                              Leaf(1, 0.38f, kLime).Turned({0, 20, 66}).Around(5)}
                            .At({0, 0.48f, 0})};
  const Solid bloom{Ball(0.16f, kHerb), Ball(0.08f, kIcing, 6).At({0.05f, 0.13f, -0.1f})};
  const Solid trough{Block({1.4f, 0.22f, 0.28f}, kTeal), bloom.Row(5, {0.27f, 0, 0}).At({0, 0.28f, 0})};
  // Scaled comes before At, since scaling afterwards would shrink the distance from the origin as
  // well.
  return {fern.Scaled(0.85f).At({-2.6f, 0, -1.5f}),
          fern.Scaled(0.85f).At({-3.7f, kStreetLevel + 0.08f, 1.2f}),
          OnSideWall(trough.At({-0.2f, 1.25f, 2.72f})), OnSideWall(trough.At({1.9f, 1.25f, 2.72f}))};
}

Pieces Awning() {
  // The box is first pushed back by half its depth, so that its rear edge lies on the x axis and
  // acts as the hinge. Tilted by 32 degrees, its 0.8 reaches about 0.68 forward and 0.42 down,
  // which is where the rounded flap hangs.
  const auto stripe = [](Color color) {
    return Solid{Box({0.46f, 0.05f, 0.8f}, color).At({0, 0, -0.4f}).Turned({-32, 0, 0}),
                 StoodUp(Cylinder(0.23f, 0.03f, color, 14)).Scaled({1, 0.75f, 1}).At({0, -0.44f, -0.65f})};
  };
  // Seven and six stripes at the same step of 0.92 interleave, because centred rows of odd and
  // even count differ by half a step. That is 0.46, exactly one stripe's width.
  const Solid awning = Solid{stripe(kCoral).Row(7, {0.92f, 0, 0}), stripe(kChina).Row(6, {0.92f, 0, 0})}.At(
      {0, kWallHeight + 0.42f, 3});
  const Solid board{Block({3.4f, 1.25f, 0.18f}, kCream, 0.08f),
                    Block({3.2f, 1.05f, 0.2f}, kTeal, 0.06f).At({0, 0.1f, -0.03f}),
                    Lettering("CAFE", kChina).Scaled(0.68f).At({0, 0.62f, -0.15f})};
  return {awning, OnSideWall(awning), board.At({-0.6f, kWallHeight + 0.35f, 3.15f}),
          OnSideWall(Served(CoffeeLine()[1], 1.9f).At({0.6f, kWallHeight + 0.42f, 3.3f}))};
}

}  // namespace

RoomDesign CoffeeShop() {
  // The functions are passed by name, without being called. A new group of pieces takes effect
  // once it is listed here.
  return {Shell, Sky, {TiledFloor, Bar, EspressoMachine, Tables, PastryCase, Lamps, Plants, Awning}};
}

}  // namespace Vorne::Client::Solids

/*
 * Models a Japanese restaurant room from primitives: a shell with roof, doorway and round window,
 * a sky with a snowy mountain, and eight groups of furnishings. JapaneseRestaurant hands over the
 * builder functions themselves, not their results. Parts are shaped around their own origin, then
 * turned and finally moved into the room, whose decorated wall stands near z = 3. Heights of
 * surfaces and the things on them are separate numbers in most groups, so a change to one calls
 * for a change to the other.
 */
#include "content/models/items/ingredients.h"
#include "content/restaurant/street.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kTimber = Color::Hex(0x8A4B28), kPine = Color::Hex(0xF7D9A0),
                kVermilion = Color::Hex(0xE8402F);
constexpr Color kIndigo = Color::Hex(0x33559E), kRoofTile = Color::Hex(0x4C6FA8),
                kRicePaper = Color::Hex(0xFFFBEF);
// Upper face of the counter. Counter builds up to it, and Stools sets its dishes on it.
constexpr float kCounterTop = 1.12f;

Solid Shell() {
  const Solid frame{Block({0.26f, kWallHeight, 0.36f}, kTimber).At({3.05f, 0, 3.1f}).Paired(),
                    Block({6.1f, 0.16f, 0.1f}, kTimber).At({0, 2.85f, 2.98f}),
                    Block({6.1f, 0.22f, 0.1f}, kTimber).At({0, 0, 2.98f}),
                    Block({6.5f, 0.2f, 0.5f}, kTimber).At({0, kWallHeight - 0.15f, 3.1f})};
  // The tile rods climb 0.34 over a depth of 0.52, about 33 degrees, which is why the board
  // beneath is turned by that angle. Change both together.
  const Solid roof{Rod({0, 0.02f, -0.52f}, {0, 0.36f, 0}, 0.13f, kRoofTile, 8).Row(22, {0.29f, 0, 0}),
                   Box({6.4f, 0.06f, 0.56f}, kIndigo).Turned({-33, 0, 0}).At({0, 0.15f, -0.22f}),
                   Rod({-3.35f, 0.42f, 0.04f}, {3.35f, 0.42f, 0.04f}, 0.17f, kIndigo, 8)};
  // Box is centred on its origin, so the 2.5 high panel is lifted by 1.25 to stand on the floor.
  // The curtain strips reach from 1.55 to 2.7, just over the rod at 2.68, and share its z.
  const Solid doorway{
      Box({1.3f, 2.5f, 0.06f}, Color::Hex(0x5A3524)).At({0, 1.25f, -0.06f}),
      Block({0.12f, 2.85f, 0.16f}, kTimber).At({0.7f, 0, -0.04f}).Paired(),
      Block({0.42f, 1.15f, 0.05f}, kIndigo, 0.02f).Row(3, {0.45f, 0, 0}).At({0, 1.55f, -0.17f}),
      Rod({-0.8f, 2.68f, -0.17f}, {0.8f, 2.68f, -0.17f}, 0.05f, kPine),
      StoodUp(Torus(0.27f, 0.05f, kChina, 18, 4)).At({0, 2.1f, -0.2f})};
  // Around needs the explicit 90 degree step to cross the two bars with two more. The even spread
  // for two copies would be 180 degrees, which lays the pair onto itself.
  const Solid window =
      StoodUp({Disc(0.8f, Color::Hex(0xA8E2F7), 28).At({0, 0.02f, 0}), Torus(0.82f, 0.08f, kTimber, 28),
               Box({0.04f, 0.08f, 1.5f}, kTimber).Row(2, {0.5f, 0, 0}).Around(2, 90).At({0, 0.03f, 0})});
  return {Street(Color::Hex(0xFF9EC0)),
          BareRoom(Color::Hex(0xE8AC62), Color::Hex(0xFFE7BD)),
          OnBothWalls({frame, roof.At({0, kWallHeight, 3.12f})}),
          doorway.At({-2.05f, 0, 3}),
          OnSideWall(window.At({-1.35f, 1.85f, 3})),
          Block({1.7f, 0.2f, 0.6f}, Color::Hex(0xB5A79C), 0.07f).At({-1.5f, kStreetLevel + 0.04f, -3.45f}),
          Cat(Color::Hex(0xFFA245)).Scaled(1.15f).Turned({0, 25, 0}).At({0.4f, kStreetLevel + 0.08f, -3.9f})};
}

Solid Sky() {
  // Fades upward from z = 0 to the summit at 4, as height in this flat picture is z.
  const Solid mountain =
      Patch({{-5, 0}, {5, 0}, {2.4f, 1.9f}, {0.6f, 4}, {-0.6f, 4}, {-2.4f, 1.9f}}, Color::Hex(0xBBD2F2))
          .Faded(Color::Hex(0x7F9FDD), Vec3(0), {0, 0, 4});
  // The cap shares the mountain's flat summit, and its outer corners sit on the slopes: at z = 3
  // the mountain's edge is at x = 1.457. A change to either outline has to keep these points
  // together. The higher layer puts the snow over the mountain.
  const Solid snow = Patch({{-1.46f, 3},
                            {-0.9f, 3.2f},
                            {-0.5f, 2.8f},
                            {0, 3.2f},
                            {0.5f, 2.8f},
                            {0.9f, 3.2f},
                            {1.46f, 3},
                            {0.6f, 4},
                            {-0.6f, 4}},
                           kWhite);
  return {PaintedSky(Color::Hex(0x38A8F5), Color::Hex(0xDDF8FF)),
          Solid{OnLayer(3, mountain), OnLayer(4, snow)}.At({3.3f, 0, 2.9f})};
}

Pieces FloorMats() {
  // With its borders a mat is 1.24 wide, and the mats lie 1.25 apart, which leaves a thin joint.
  const Solid mat{Block({1.2f, 0.07f, 2.3f}, Color::Hex(0xCBD97E), 0.025f),
                  Block({0.1f, 0.08f, 2.3f}, Color::Hex(0x3F7A4A), 0.02f).At({0.57f, 0, 0}).Paired()};
  const Solid cushion = Block({0.56f, 0.16f, 0.56f}, kVermilion, 0.08f);
  // One leg is moved to a corner first and then copied around the y axis, which gives all four
  // corners. The cups stand on a slant, at (0.35, -0.3) and (0.45, 0.2), because the row steps in
  // x and z.
  const Solid table{Block({1.25f, 0.1f, 1.1f}, Color::Hex(0x6A3420)).At({0, 0.4f, 0}),
                    Box({0.1f, 0.4f, 0.1f}, kCocoa).At({0.44f, 0.2f, 0.44f}).Around(4),
                    Served(NoodleLine()[4], 0.75f).At({-0.15f, 0.5f, 0.1f}),
                    Served(TeaLine()[2], 0.22f).Row(2, {0.1f, 0, 0.5f}).At({0.4f, 0.5f, -0.05f})};
  // The table and cushions are raised by 0.07, the thickness of the mats.
  return {mat.At({-0.55f, 0, -1.7f}),          mat.At({0.7f, 0, -1.7f}),
          mat.At({1.95f, 0, -1.7f}),           table.At({0.7f, 0.07f, -1.75f}),
          cushion.At({-0.45f, 0.07f, -1.75f}), cushion.At({1.85f, 0.07f, -1.75f})};
}

Pieces Counter() {
  // Nineteen slats at a step of 0.195 span 3.64 in all, a little less than the 3.8 of the body.
  const Solid counter{Block({3.8f, 1, 0.7f}, kTimber),
                      Block({0.13f, 0.85f, 0.06f}, Color::Hex(0xC98446), 0.025f)
                          .Row(19, {0.195f, 0, 0})
                          .At({0, 0.1f, -0.36f}),
                      Block({4.05f, 0.14f, 1}, kPine, 0.05f).At({0, kCounterTop - 0.14f, 0})};
  // The glaze covers the body up to y = 0.4, where the pale neck begins.
  const auto flask = [](Color glaze) {
    return Lathe(
        {{0.1f, 0, glaze}, {0.15f, 0.14f}, {0.12f, 0.3f}, {0.05f, 0.4f, kChina}, {0.07f, 0.5f}, {0, 0.5f}},
        10);
  };
  // What stands on the shelf already has its depth of 2.78, so the group is later moved only in x
  // and y.
  const Solid shelf{Shelf(3.4f, kTimber),
                    Solid{flask(kHerb).At({-1.4f, 0, 0}), flask(kIndigo).At({-1.02f, 0, 0}),
                          flask(kVermilion).At({-0.64f, 0, 0}), Served(TeaLine()[3], 0.75f).At({0.15f, 0, 0}),
                          Served(SushiLine()[0], 0.42f).Row(2, {0.52f, 0, 0}).At({1.1f, 0, 0})}
                        .At({0, 0, 2.78f})};
  return {counter.At({0.95f, 0, 1.35f}), shelf.At({0.9f, 1.55f, 0})};
}

Pieces Stools() {
  // The legs lean inward from 0.24 to 0.15. At the ring's height of 0.25 they are about 0.2 from
  // the axis, which is the ring's radius.
  const Solid stool{
      Rod({0.24f, 0, 0}, {0.15f, 0.6f, 0}, 0.04f, kTimber).Around(4),
      Torus(0.2f, 0.025f, kTimber, 10, 4).At({0, 0.25f, 0}),
      Lathe({{0, 0.54f, kVermilion}, {0.29f, 0.56f}, {0.32f, 0.65f}, {0.25f, 0.73f}, {0, 0.75f}})};
  const std::pair<ItemDesign, float> dishes[] = {
      {NoodleLine()[3], 0.62f}, {SushiLine()[4], 0.8f}, {SeafoodLine()[3], 0.7f}, {NoodleLine()[3], 0.62f}};
  Pieces pieces;
  float x = -0.5f;
  // Adds a stool and its dish as two separate pieces at the same x. The four places run from -0.5
  // to 2.35 and stay within the counter, which reaches from about -1.08 to 2.98. A fifth dish
  // would land at 3.3, beyond its end.
  for (const auto& [dish, width] : dishes) {
    pieces.insert(pieces.end(), {stool.At({x, 0, 0.35f}), Served(dish, width).At({x, kCounterTop, 1.25f})});
    x += 0.95f;
  }
  return pieces;
}

Pieces Lanterns() {
  // Two reds alternate from band to band. The fade ends at y = -0.6, below the paper's lowest
  // point at -0.37, so the bottom is only about 65 percent orange and the hoops still show.
  const Solid paper =
      Ellipsoid({0.3f, 0.37f, 0.3f}, Hoops({Color::Hex(0xFF5238), Color::Hex(0xF0352B)}), 12, 10)
          .Faded(Color::Hex(0xFF9A48), {0, 0.05f, 0}, {0, -0.6f, 0});
  // The bracket ends at z = 0.65, and the move by 2.35 brings that end to the wall at z = 3.
  // Callers add only x.
  const Solid lantern = Solid{paper, OnBothFaces(Cylinder(0.15f, 0.08f, kPupil).At({0, 0.31f, 0})),
                              Rod({0, 0.35f, 0}, {0, 0.7f, 0}, 0.02f, kPupil),
                              Rod({0, 0.7f, -0.05f}, {0, 0.7f, 0.65f}, 0.04f, kTimber),
                              Lathe({{0, -0.65f, kYolk}, {0.06f, -0.65f}, {0.02f, -0.38f}}, 6)}
                            .At({0, 3, 2.35f});
  return {lantern.At({-1.1f, 0, 0}), lantern.At({0.45f, 0, 0}), lantern.At({2, 0, 0}),
          OnSideWall(lantern.At({0.75f, 0, 0})), OnSideWall(lantern.At({2.4f, 0, 0}))};
}

Pieces PaperScreens() {
  // The side posts reach to x = ±0.51, so a screen is 1.02 wide. That is also the step between the
  // three placed below, which makes them meet edge to edge. The lattice starts at about 0.45,
  // where the solid lower panel ends.
  const Solid screen{Block({0.98f, 2.55f, 0.05f}, kRicePaper, 0.02f),
                     Block({0.98f, 0.45f, 0.08f}, kPine, 0.02f),
                     Block({0.06f, 2.6f, 0.11f}, kTimber, 0.02f).At({0.48f, 0, 0}).Paired(),
                     Box({0.025f, 2.1f, 0.08f}, kTimber).Row(2, {0.32f, 0, 0}).At({0, 1.5f, 0}),
                     Box({0.96f, 0.03f, 0.08f}, kTimber).Row(6, {0, 0.42f, 0}).At({0, 1.52f, 0})};
  return {OnSideWall(screen.At({0.35f, 0.2f, 2.88f})), OnSideWall(screen.At({1.37f, 0.2f, 2.88f})),
          OnSideWall(screen.At({2.39f, 0.2f, 2.88f}))};
}

Pieces FishDisplay() {
  // The half rings are lined up in x and only then turned by 90 degrees, which lays the row along
  // z on the stand's narrow-side offset of x = -0.53.
  const Solid stand{Block({1.05f, 0.7f, 1.85f}, kIndigo), Block({1.2f, 0.16f, 2}, kPine).At({0, 0.68f, 0}),
                    Block({1.02f, 0.1f, 1.82f}, kGlass).At({0, 0.8f, 0}),
                    StoodUp(Tube(Arc(0.17f, 0, 180, 6), {0.03f}, kChina, 4))
                        .Row(4, {0.4f, 0, 0})
                        .Turned({0, 90, 0})
                        .At({-0.53f, 0.25f, 0})};
  // `ice` may use `place` because declarators are initialised from left to right. Its height of
  // 0.88 lies 0.02 below the top of the glass block, so the fish sink in slightly.
  const Vec3 place{-2.25f, 0, 0.35f}, ice = place + kUp * 0.88f;
  return {stand.At(place), Served(SeafoodLine()[1], 0.95f).At(ice + kForward * 0.55f),
          Served(SeafoodLine()[2], 0.45f).Row(2, {0.48f, 0, 0}).At(ice - kForward * 0.1f),
          Served(SeafoodLine()[0], 0.44f).Row(2, {0.48f, 0, 0}).At(ice - kForward * 0.66f)};
}

Pieces Bonsai() {
  // A clump of leaves whose size follows `radius`. The five small domes reach out to 0.65 + 0.5 =
  // 1.15 times the radius, so pad(0.32) is about 0.37 wide from its centre.
  const auto pad = [](float radius) {
    return Solid{Dome({radius, radius * 0.6f, radius}, Color::Hex(0x2F9E4F), 10, 3),
                 Dome(Vec3(radius * 0.5f), kHerb).At({radius * 0.65f, 0, 0}).Around(5)};
  };
  // The trunk tapers from 0.11 to 0.05. Both branches start close to a bend of its spline and end
  // inside a pad, so moving a bend means moving its branch and pad as well.
  const Solid tree{Block({0.8f, 0.22f, 0.55f}, Color::Hex(0x2A8FB0), 0.06f),
                   Dome({0.34f, 0.08f, 0.22f}, kLime).At({0, 0.21f, 0}),
                   Tube(Spline({{0, 0.2f, 0}, {0.16f, 0.48f, 0}, {-0.1f, 0.75f, 0}, {0.04f, 1.1f, 0}}, 9),
                        {0.11f, 0.05f}, kCocoa),
                   Rod({0.14f, 0.48f, 0}, {0.45f, 0.62f, 0}, 0.04f, kCocoa),
                   Rod({-0.08f, 0.72f, 0}, {-0.4f, 0.78f, 0}, 0.04f, kCocoa),
                   pad(0.32f).At({0.04f, 1.05f, 0}),
                   pad(0.23f).At({0.48f, 0.62f, 0}),
                   pad(0.24f).At({-0.42f, 0.76f, 0})};
  const Vec3 place{-2.3f, 0, -2.35f};
  // The tree is turned about its own axis before it is lifted by 0.36, the height of the stand.
  return {Lathe({{0.42f, 0, kTimber}, {0.34f, 0.26f}, {0.56f, 0.28f}, {0.56f, 0.36f}, {0, 0.36f}}).At(place),
          tree.Turned({0, 30, 0}).At(place + kUp * 0.36f)};
}

Pieces Sign() {
  // The red panel is 0.2 smaller both ways and raised by 0.1, which leaves an even yellow border.
  // Panel and letters each sit at a lower z than what is behind them.
  const Solid board{Block({3.9f, 1.25f, 0.18f}, kYolk, 0.08f),
                    Block({3.7f, 1.05f, 0.2f}, kVermilion, 0.06f).At({0, 0.1f, -0.03f}),
                    Lettering("SUSHI", kChina).Scaled(0.66f).At({0, 0.62f, -0.15f})};
  return {board.At({-0.6f, kWallHeight + 0.5f, 3.05f}),
          OnSideWall(Served(SushiLine()[3], 2).At({0.6f, kWallHeight + 0.58f, 3}))};
}

}  // namespace

RoomDesign JapaneseRestaurant() {
  // The functions are passed by name, without being called; a new group of pieces has to be listed
  // here.
  return {Shell, Sky, {FloorMats, Counter, Stools, Lanterns, PaperScreens, FishDisplay, Bonsai, Sign}};
}

}  // namespace Vorne::Client::Solids

/*
 * Supplies the parts that both rooms are put together from: wall and floor helpers, the bare room,
 * a shelf, served dishes, sign letters and a cat. Each returns a Solid at a known resting place,
 * mostly on y = 0 or against the back wall, so that a design only has to move it. Things for the
 * side wall are made for the back wall first and then passed through OnSideWall.
 */
#include "content/restaurant/room.h"

#include <map>

#include "content/models/items/ingredients.h"

namespace Vorne::Client::Solids {

// A point (1, y, 3) on the back wall lands on (3, y, -1), so what was further right there comes
// nearer to the viewer here.
Solid OnSideWall(const Solid& solid) { return solid.Turned({0, 90, 0}); }
Solid OnBothWalls(const Solid& solid) { return {solid, OnSideWall(solid)}; }
Solid StoodUp(const Solid& flat) { return flat.Turned({-90, 0, 0}); }
Solid Block(Vec3 size, Color color, float radius) {
  return RoundedBox(size, radius, color).At({0, size.y / 2, 0});
}

Solid BareRoom(Color boards, Color plaster) {
  // The plinth's top is at -0.08, the underside of the boards. The darker box over it reaches
  // -0.01, just below the boards' tops, and so shows as the gaps between them.
  Solid room{Block({6.5f, 0.3f, 6.5f}, Color::Hex(0xC9BBAE), 0.06f).At({0.08f, kStreetLevel - 0.02f, 0.08f}),
             Box({6.1f, 0.1f, 6.1f}, boards * Color::Hex(0xB09880)).At({0, -0.06f, 0})};
  constexpr int kBoards = 12;
  for (int i = 0; i < kBoards; ++i) {
    // The joints run through -2, 0, 2, -1, 1 and repeat, so those of neighbouring rows are at
    // least 2 apart. The rows' middles go from -2.75 to 2.75.
    const float joint = float(i * 7 % 5) - 2, z = 0.5f * float(i) - 2.75f;
    const auto board = [&](float from, float to, int shade) {
      // The 0.025 taken off the length and off the 0.5 row width leaves the gaps.
      return Box({to - from - 0.025f, 0.08f, 0.475f}, Lerp(boards, kCream, 0.06f * float(shade % 3)))
          .At({(from + to) / 2, -0.04f, z});
    };
    // The shades i and i + 1 differ modulo 3, so the two boards of a row never match.
    room += {board(-3.08f, joint, i), board(joint, 3.08f, i + 1)};
  }
  // Its inner face lies at z = 3, the edge of the floor: 3.12 less half of 0.24.
  const Solid wall = Box({6.2f, kWallHeight, 0.24f}, plaster).At({0, kWallHeight / 2, 3.12f});
  return {room, OnBothWalls(wall.Faded(Lerp(plaster, kWhite, 0.35f), Vec3(0), {0, kWallHeight, 0}))};
}

Solid Shelf(float length, Color color) {
  // Reaches from z = 2.59 to 3.01, a little into the wall, so that no gap shows.
  return Block({length, 0.09f, 0.42f}, color, 0.03f).At({0, -0.09f, 2.8f});
}

Solid Served(const ItemDesign& item, float width) {
  const Solid model = item.build();
  const Solid::Bounds bounds = model.GetBounds();
  // Centred on its underside before scaling, so it stays standing on y = 0. The scale is uniform:
  // a model 2 wide served at 0.5 shrinks to a quarter in height too. It must have some width in x.
  return model.At({-bounds.Center().x, -bounds.min.y, -bounds.Center().z}).Scaled(width / bounds.Size().x);
}

Solid Lettering(std::string_view word, Color color) {
  // Strokes of two points are straight, longer ones are curves.
  const Outline stem{{-3, -5}, {-3, 5}}, top{{-3, 5}, {3, 5}}, bar{{-3, 0}, {2, 0}};
  const std::map<char, std::vector<Outline>> strokes{
      {'A', {{{-3.5f, -5}, {0, 5}}, {{0, 5}, {3.5f, -5}}, {{-2, -2}, {2, -2}}}},
      {'C', {{{3, 3.6f}, {0, 5}, {-3, 2.5f}, {-3, -2.5f}, {0, -5}, {3, -3.6f}}}},
      {'E', {stem, top, bar, {{-3, -5}, {3, -5}}}},
      {'F', {stem, top, bar}},
      {'H', {stem, {{-3, 0}, {3, 0}}, {{3, -5}, {3, 5}}}},
      {'I', {{{0, -5}, {0, 5}}, {{-1.8f, 5}, {1.8f, 5}}, {{-1.8f, -5}, {1.8f, -5}}}},
      {'S', {{{2.8f, 4}, {0, 5}, {-2.8f, 2.6f}, {0, 0}, {2.8f, -2.6f}, {0, -5}, {-2.8f, -4}}}},
      {'U', {{{-3, 5}, {-3, 0}, {-2.6f, -3.6f}, {0, -5}, {2.6f, -3.6f}, {3, 0}, {3, 5}}}}};
  constexpr float kAdvance = 9.6f, kPen = 1.25f;
  Solid letters;
  // Centres the word: four letters stand at -14.4, -4.8, 4.8 and 14.4, before the scaling.
  float x = -kAdvance * float(word.size() - 1) / 2;
  for (const char letter : word) {
    // Throws std::out_of_range for a character that has no strokes above, so a new sign may need
    // new letters here.
    for (const Outline& stroke : strokes.at(letter)) {
      Path path;
      for (const Vec2 point : stroke) path.push_back({x + point.x, point.y, 0});
      // Each stroke is a tube of its own; the balls round its ends and fill the corners where
      // strokes meet.
      letters += {Tube(path.size() > 2 ? Spline(path, 18) : path, {kPen}, color),
                  Ball(kPen, color, 6).At(path.front()), Ball(kPen, color, 6).At(path.back())};
    }
    x += kAdvance;
  }
  // Letters are drawn 10 high, hence 0.1; half of that in depth flattens them.
  return letters.Scaled({0.1f, 0.1f, 0.05f});
}

Solid Cat(Color fur) {
  // One ear and one closed eye; Paired adds those of the other side.
  const Solid cheek{
      Lathe({{0.09f, 0, fur}, {0, 0.17f}}, 6).Turned({0, 0, -22}).At({0.11f, 0.12f, 0}),
      Tube({{0.04f, 0.04f, -0.175f}, {0.085f, 0.015f, -0.17f}, {0.13f, 0.04f, -0.14f}}, {0.014f}, kPupil, 3)};
  const Solid head{Ellipsoid({0.21f, 0.17f, 0.18f}, fur).Faded(kCream, {0, 0.06f, 0}, {0, -0.04f, 0}),
                   cheek.Paired(), Ball(0.025f, kIcing, 4).At({0, -0.02f, -0.18f})};
  const Color stripe = fur * Color::Hex(0xD8B8A0);
  // The long axis is made upright, along y, and then laid down along x.
  return {Ellipsoid({0.27f, 0.38f, 0.28f}, Hoops({fur, fur, stripe}), 10, 10)
              .Turned({0, 0, 90})
              .At({0, 0.14f, 0}),
          head.Turned({15, 0, 0}).At({-0.24f, 0.2f, -0.22f}),
          Tube(Arc(0.38f, 10, -95, 6), {0.07f, 0.08f, 0.05f}, Hoops({fur, stripe})).At({0, 0.07f, 0})};
}

}  // namespace Vorne::Client::Solids

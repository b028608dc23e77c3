/*
 * Models everything outside a room: the ground with its road, trees, bushes and flowers, and the
 * flat picture of the sky. Street builds on y = 0 and lowers the whole to street level at the end.
 * The road and paving follow the room's axes, while the lawn and plants are placed through InView,
 * along the picture's axes. PaintedSky stays flat and stacks its parts with OnLayer until its user
 * stands it up.
 */
#include "content/restaurant/street.h"

#include "content/models/items/ingredients.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kLawn = Color::Hex(0x93D468), kBush = Color::Hex(0x55B54E);

// The point of the ground that lies so far to the right in the picture, and so far behind the room's middle.
Vec3 InView(float right, float behind) { return Euler({0, kRoomView.y, 0}) * Vec3(right, 0, behind); }

Solid Crown(Color color) {
  // One large ball, a ring of five and three more on top. The fade is applied to them together, so
  // that it runs over the whole crown and not over each ball.
  const Solid puffs{Ball(0.75f, color, 12).At({0, 0.3f, 0}),
                    Ball(0.52f, color, 10).At({0.6f, 0, 0}).Around(5),
                    Ball(0.45f, color, 10).At({0.3f, 0.7f, 0}).Around(3)};
  return puffs.Faded(Lerp(color, kWhite, 0.35f), Vec3(0), {0, 1.2f, 0});
}

Solid Tree(Color foliage) {
  return {Tube(Spline({{0, 0, 0}, {0.08f, 0.8f, 0}, {-0.05f, 1.7f, 0}}, 4), {0.22f, 0.14f, 0.13f},
               Color::Hex(0x8A5634), 7),
          Crown(foliage).At({0, 1.9f, 0})};
}

Solid Flowers(Color petals) {
  const Solid flower{Patch(Smoothed(Star(5, 0.2f, 0.07f)), petals), Dome(Vec3(0.05f), kYolk, 5, 1),
                     Leaf(0.3f, 0.16f, kBush).At({0, -0.06f, 0})};
  // Lifted so that the leaf, 0.06 below the petals, still clears the lawn by 0.04.
  return Sprinkled(flower.At({0, 0.1f, 0}), 4, 0.05f, 0.5f);
}

Solid Road() {
  Solid road{Box({30, 0.04f, 3}, Color::Hex(0x8E93AB)).At({0, 0, -6.1f}),
             Box({0.9f, 0.05f, 0.13f}, kCream).Row(5, {1.7f, 0, 0}).At({2.6f, 0, -6.1f}),
             Box({1.3f, 0.05f, 0.3f}, kCream).Row(5, {0, 0, 0.56f}).At({-2.9f, 0, -6.1f}),
             Box({0.9f, 0.05f, 0.13f}, kCream).Row(5, {1.7f, 0, 0}).At({-8.4f, 0, -6.1f})};
  const auto pave = [&](int column, float z) {
    const Color stone =
        Lerp(Color::Hex(0xF2DFC2), Color::Hex(0xE6CDAA), float((column + 40 + int(z * 3)) % 3) / 2);
    // The 40 keeps the sum from going negative, where % would give a negative remainder. The
    // lowest case is column -16 at z = -7.96: -16 + 40 - 23 = 1, which gives a mix of 0.5.
    road += Block({0.74f, 0.1f, 0.74f}, stone, 0.03f).At({0.76f * float(column), -0.02f, z});
  };
  for (int column = -16; column < 6; ++column)
    for (const float z : {-3.5f, -4.26f, -7.96f}) pave(column, z);
  // A path two stones wide along the room's open side at x = -3, from z = -2.74 to 2.58.
  for (int row = 0; row < 8; ++row)
    for (const int column : {-5, -4}) pave(column, 0.76f * float(row) - 2.74f);
  return road;
}

Solid Cloud() {
  return {Disc(0.5f, kWhite, 24).At({0, 0, 0.2f}), Disc(0.36f, kWhite, 20).At({0.52f, 0, 0.06f}).Paired(),
          Patch(RoundedRectangle({2.3f, 0.46f}, 0.22f, 6), kWhite).At({0, 0, -0.08f})};
}

}  // namespace

Solid Street(Color foliage) {
  // Faded before it is turned, so the colour changes straight down the picture. The turn is the
  // same as InView's, which keeps the places below on the lawn.
  Solid street = Patch({{-6, -24}, {6, -24}, {6, 5}, {-6, 5}}, kLawn)
                     .Faded(Color::Hex(0x6FBF55), {0, 0, 0}, {0, 0, -24})
                     .Turned({0, kRoomView.y, 0});
  street += {Road(), Tree(foliage).Scaled(1.25f).At(InView(-4.5f, 3.9f)),
             Tree(foliage).Scaled(1.35f).At(InView(4.6f, 3.6f)), Tree(foliage).At(InView(4.2f, -13.5f)),
             Tree(kBush).At(InView(-4.4f, -18))};
  for (const Vec2 place : {Vec2(-4.6f, -3.4f), Vec2(-4.1f, -4.6f), Vec2(4.7f, -8.6f), Vec2(3, -11.2f),
                           Vec2(-2.6f, -17.5f), Vec2(2.4f, -18)})
    street += Crown(kBush).Scaled(0.5f).At(InView(place.x, place.y) + kUp * 0.1f);
  int bed = 0;
  for (const Vec2 place : {Vec2(-3.1f, -4.9f), Vec2(-4.5f, -6), Vec2(-3.3f, -6.2f), Vec2(3.7f, -9.7f),
                           Vec2(1.6f, -12.6f), Vec2(-0.6f, -15.5f), Vec2(3.2f, -16)})
    street += Flowers(bed++ % 2 ? kIcing : kWhite).At(InView(place.x, place.y));
  return street.At({0, kStreetLevel, 0});
}

// Once the picture is stood up, its y points at the viewer, so a higher layer lies in front: layer
// 7 is 0.1 nearer than layer 6.
Solid OnLayer(int layer, const Solid& flat) { return flat.At({0, 0.1f * float(layer), 0}); }

Solid PaintedSky(Color zenith, Color horizon) {
  const auto hill = [](float x, float z, Color color) {
    // Squashes a disc into a wide, low ellipse, of which the upper part shows as a hilltop.
    return Disc(1, color, 48).Scaled({4, 1, 1.9f}).At({x, 0, z});
  };
  return {Patch({{-6, 2}, {6, 2}, {6, 13}, {-6, 13}}, horizon).Faded(zenith, {0, 0, 2}, {0, 0, 13}),
          OnLayer(1, {Cloud().At({-3.8f, 0, 8.2f}), Cloud().Scaled(0.7f).At({2.8f, 0, 8.6f}),
                      Cloud().Scaled(0.55f).At({4.4f, 0, 7.7f}), Cloud().Scaled(0.9f).At({-2.6f, 0, 10})}),
          OnLayer(6, {hill(-4.4f, 2.6f, Color::Hex(0x9BD99A)), hill(4, 2.4f, Color::Hex(0x9BD99A))}),
          OnLayer(7, {hill(-2.5f, 1.6f, Color::Hex(0x7CC975)), hill(5.5f, 1.6f, Color::Hex(0x7CC975))})};
}

}  // namespace Vorne::Client::Solids

/*
 * Builds the parts that item models share, from scattered decoration to leaves, plates, citrus and
 * cream. The scattering is computed from each copy's index, so a given count yields the same
 * pattern on every run. Callers scale, turn and move the results into place.
 */
#include "content/models/items/ingredients.h"

#include <cmath>

namespace Vorne::Client::Solids {

namespace {

// Successive turns by this angle never line up.
constexpr float kGoldenAngle = 137.508f;

}  // namespace

Solid Strewn(const Solid& piece, int count, Vec3 radii, float lowest, float highest) {
  Solid pieces;
  for (float i = 0; i < float(count); ++i) {
    // Equal steps in height cover equal areas of a sphere, so the copies spread evenly. The middle
    // of each step is used: two copies from -1 to 1 land at -0.5 and 0.5. Heights beyond that
    // range would break the root below.
    const float y = Lerp(lowest, highest, (i + 0.5f) / float(count));
    const Vec3 direction = Polar(std::sqrt(1 - y * y), i * kGoldenAngle, y);
    // An ellipsoid's normal at direction * radii runs along direction / radii, so no radius may be
    // zero.
    pieces += piece.Turned({0, i * 67, 0}).Aimed(direction / radii).At(direction * radii);
  }
  return pieces;
}

Solid Sprinkled(const Solid& piece, int count, float innerRadius, float outerRadius) {
  Solid pieces;
  for (float i = 0; i < float(count); ++i) {
    // The root keeps the outer part from thinning out, as a ring's area grows with its radius.
    // Five copies from 0 to 0.18 run from 0.036 to 0.165.
    const float radius = Lerp(innerRadius, outerRadius, std::sqrt((i + 0.2f) / float(count)));
    pieces += piece.Turned({0, i * 67, 0}).At(Polar(radius, i * kGoldenAngle));
  }
  return pieces;
}

Solid OnBothFaces(const Solid& piece) { return {piece, piece.Scaled({1, -1, 1})}; }

Solid Leaf(float length, float width, Color color) {
  const Color shaded = color * Color::Hex(0xC0DCC0);
  const Path spine{{0, 0, 0}, {length * 0.25f, 0, 0}, {length * 0.6f, 0, 0}, {length, 0, 0}};
  return Tube(spine, {0, width * 0.45f, width * 0.5f, 0}, Stripes({color, color, shaded, shaded}), 4)
      .Scaled({1, 0.3f, 1});
}

Solid Plate(float radius, Color rim, Color well, int sides) {
  return Lathe({{0, 0, rim}, {0.7f, 0}, {1, 0.17f}, {0.82f, 0.15f, well}, {0, 0.08f}}, sides).Scaled(radius);
}

Solid CupHandle(float height, float thickness, Color color) {
  // The arc spans more than half a circle, so its ends curl back behind x = 0 and disappear in the
  // cup's wall.
  return Tube(Arc(height / 2, -115, 115, 6), {thickness}, color, 5)
      .Turned({90, 0, 0})
      .At({height * 0.15f, 0, 0});
}

Solid CitrusSlice(Color peel, Color flesh, int segments) {
  const auto sector = [](float radius, float from, float to, int steps) {
    Outline outline;
    for (const Vec3 point : Arc(radius, from, to, steps)) outline.push_back({point.x, point.z});
    return outline;
  };
  const float half = 90.f / float(segments);
  Outline segment = sector(0.7f, 180, 180 + 2 * half, 2);
  segment.push_back({0, 0});
  // Each wedge moves 0.1 out along its middle, which opens the pale gaps. The step is negative
  // because turns run against Polar's angles. Peel, pith and flesh lie at 0.15, 0.16 and 0.17, so
  // none shares a height.
  const Solid face{Patch(sector(0.87f, 180, 360, 2 * segments), kCream).At({0, 0.16f, 0}),
                   Patch(segment, flesh).At(Polar(0.1f, 180 + half, 0.17f)).Around(segments, -2 * half)};
  return {Extrusion(sector(1, 180, 360, 2 * segments), 0.3f, peel).At({0, -0.15f, 0}), OnBothFaces(face)};
}

Solid Whip(float height, Color color, int sides) {
  Profile tiers;
  for (const Vec2 tier : {Vec2(1, 0), Vec2(0.74f, 0.32f), Vec2(0.46f, 0.62f)})
    tiers.insert(
        tiers.end(),
        {{tier.x - 0.14f, tier.y, color}, {tier.x, tier.y + 0.13f}, {tier.x - 0.1f, tier.y + 0.28f}});
  tiers.push_back({0, 1.02f});
  return Lathe(tiers, sides)
      .Warped([=](Vec3 p) { return Vec3(p.x, p.y * height + 0.16f * p.x * p.y, p.z); })
      .Faded(Lerp(color, kWhite, 0.5f), Vec3(0), {0, height, 0});
}

Solid Cherry() {
  return {Ball(1, kBerry * Color::Hex(0xF0B0C0), 7), Rod({0, 0.8f, 0}, {0.7f, 2.1f, 0.3f}, 0.15f, kHerb, 3)};
}

}  // namespace Vorne::Client::Solids

/*
 * Models the juice line, from orange to pineapple cocktail, and lists the designs by level. Glass
 * and pitcher are turned profiles that rise outside, fold over the rim and end on the juice's
 * surface. The pitcher's spout comes from bending its finished profile, and the pineapple's skin
 * from rings of small pyramids.
 */
#include "content/models/items/ingredients.h"
#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

namespace {

constexpr Color kPeel = Color::Hex(0xFF8410), kPulp = Color::Hex(0xFFA81F);

Solid Straw(const Path& path, Color color) {
  return Tube(Spline(path, 7), {0.075f}, Hoops({color, kChina}), 5);
}

Solid Orange() {
  return {Ellipsoid({1, 0.94f, 1}, kPeel, 16, 9).Faded(kPulp, {0, 0, 0}, {-1, 1.6f, 0}),
          Strewn(Disc(0.04f, Color::Hex(0xE56A08), 4), 26, {1, 0.94f, 1}),
          Patch(Star(5, 0.2f, 0.08f), kHerb).Scaled({1, -1, 1}).At({0, -0.95f, 0}),
          Rod({0, 0.88f, 0}, {-0.04f, 1.14f, 0}, 0.08f, kCocoa),
          Leaf(1.05f, 0.62f).Turned({-35, 12, 8}).At({0, 1, 0})};
}

Solid OrangeSlice() { return CitrusSlice(kPeel, kPulp).Scaled({1, 1.3f, 1.1f}); }

Solid JuiceGlass() {
  // The straw starts at 1.3, below the juice at 1.42, which hides its lower end. The pale rod's
  // axis runs along the wall, so about half its thickness stands out as a highlight.
  return {Lathe({{0, 0, kGlass},
                 {0.52f, 0},
                 {0.54f, 0.18f, kPeel},
                 {0.66f, 1.3f, kGlass},
                 {0.7f, 1.62f, kChina},
                 {0.62f, 1.62f, kGlass},
                 {0.6f, 1.42f, kPulp},
                 {0, 1.42f}},
                14),
          Rod({-0.3f, 0.35f, -0.47f}, {-0.36f, 1.15f, -0.53f}, 0.045f, kCream, 4),
          Straw({{0.1f, 1.3f, 0.1f}, {0.26f, 1.85f, 0.1f}, {0.42f, 2.15f, 0.1f}, {0.85f, 2.2f, 0.1f}}, kHerb),
          CitrusSlice(kPeel, kPulp, 3)
              .Scaled(0.45f)
              .Turned({90, 0, 0})
              .Turned({0, 0, 35})
              .At({-0.58f, 1.55f, -0.2f})};
}

Solid Pitcher() {
  constexpr Color kRim = Color::Hex(0x8FD8F2);
  const Solid jug = Lathe({{0, 0, kRim},
                           {0.68f, 0},
                           {0.78f, 0.14f, kLemon},
                           {0.92f, 0.6f},
                           {0.8f, 1.15f},
                           {0.66f, 1.45f, kGlass},
                           {0.66f, 1.75f, kRim},
                           {0.74f, 1.95f},
                           {0.64f, 1.95f, kGlass},
                           {0.56f, 1.65f, kLemon},
                           {0, 1.65f}},
                          14);
  // The first factor grows from y = 1.55 to the rim, the second from x = -0.5 to -0.74. The rim
  // point (-0.74, 1.95) gets the full pull and moves to (-1.08, 2.03), while nothing right of x =
  // -0.5 moves.
  const auto pullLip = [](Vec3 p) {
    const float pull = Clamp01((p.y - 1.55f) / 0.4f) * Clamp01((-p.x - 0.5f) / 0.24f);
    return p + Vec3(-0.34f, 0.08f, 0) * pull;
  };
  return {jug.Warped(pullLip).Faded(kPulp, {0, 0.9f, 0}, {0, -0.8f, 0}),
          Tube(Spline({{0.62f, 1.65f, 0}, {1.2f, 1.66f, 0}, {1.36f, 1.1f, 0}, {0.84f, 0.55f, 0}}, 8), {0.12f},
               kRim, 5),
          CitrusSlice(kPeel, kPulp, 3)
              .Scaled({0.48f, 0.4f, 0.48f})
              .Turned({-86, 0, 0})
              .Turned({0, 0, 20})
              .At({-0.05f, 0.9f, -0.88f})};
}

Solid PineappleCocktail() {
  constexpr Color kRind = Color::Hex(0xD98410);
  // A four-sided pyramid, tipped over to point outward at -z, where each ring starts.
  const Solid scale =
      Lathe({{0.2f, 0, kYolk}, {0, 0.11f}}, 4).Faded(kLemon, {0, 0, 0}, {0, 0.11f, 0}).Turned({-90, 0, 0});
  Solid fruit = Lathe({{0, 0, kRind},
                       {0.5f, 0},
                       {0.76f, 0.35f},
                       {0.82f, 0.8f},
                       {0.7f, 1.35f, kLemon},
                       {0.56f, 1.37f, kCream},
                       {0, 1.33f}},
                      12);
  float turn = 0;
  // Ten scales stand 36 degrees apart, so 18 more per ring sets each row over the gaps of the
  // last. The radii follow the fruit's profile: at y = 0.48 the wall is at 0.78 and the ring at
  // 0.77.
  for (const Vec2 ring :
       {Vec2(0.68f, 0.25f), Vec2(0.77f, 0.48f), Vec2(0.8f, 0.71f), Vec2(0.78f, 0.94f), Vec2(0.73f, 1.16f)})
    fruit += scale.At({0, ring.y, -ring.x}).Around(10).Turned({0, turn += 18, 0});
  const Solid parasol{
      Lathe({{0, 0.72f}, {0.62f, 0.68f}, {0, 0.98f}}, 8, Stripes({Color::Hex(0xFF4F8B), kChina})),
      Rod({0, 0, 0}, {0, 1.05f, 0}, 0.03f, kCocoa, 3)};
  // Each leaf is turned to face the front and then fanned out by its angle. The angle also sets
  // its depth, from 0.17 at 70 degrees to 0.08 at 152, so no two lie in one plane.
  for (const float angle : {70.f, 98.f, 126.f, 152.f})
    fruit +=
        Leaf(1.05f, 0.36f).Turned({-90, 0, 0}).Turned({0, 0, angle}).At({-0.2f, 1.25f, 0.25f - angle / 900});
  return {fruit, parasol.Turned({-8, 0, -32}).At({0.2f, 1.2f, -0.1f})};
}

}  // namespace

ItemLine JuiceLine() {
  return {{{.build = Orange, .iconPitch = 25, .lean = 35, .scale = 1.05f},
           {.build = OrangeSlice, .iconPitch = 66, .iconYaw = -22, .scale = 1.08f},
           {.build = JuiceGlass, .iconPitch = 18, .upright = true, .lean = 55, .scale = 1.08f},
           {.build = Pitcher, .iconPitch = 18, .upright = true, .lean = 55},
           {.build = PineappleCocktail, .iconPitch = 16, .upright = true, .lean = 55}}};
}

}  // namespace Vorne::Client::Solids

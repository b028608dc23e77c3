/*
 * Judges generated meshes by measurement. The first test sums signed volumes over solids whose
 * volume is known from geometry, the second holds the mesh of each listed id to limits on centre,
 * size and triangle count, and the third paints the icons to bitmaps and inspects their alpha.
 * Only the icon test starts an EngineHarness.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/item_models.h"
#include "content/models/mesh_builder.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

using namespace Client;
using namespace Client::Solids;

namespace {

// A surface with a hole, or one that is inside out, gives another volume.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
  // The L covers 2 x 2 less 1 x 1, which is 3; extruded by 2 it gives 6.
  const Outline notched{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    Solid solid;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}, kWhite), 6},
      {"mirrored box", Box({1, 2, 3}, kWhite).Scaled({-1, 1, 1}), 6},
      {"sheared box", Box({1, 2, 3}, kWhite).Warped([](Vec3 p) { return p + kRight * p.y; }), 6},
      {"rounded box", RoundedBox({2, 2, 2}, 0.5f, kWhite, 6), 6.88f},
      {"concave extrusion", Extrusion(notched, 2, kWhite), 6},
      {"cylinder", Cylinder(1, 2, kWhite, 40), 2 * kPi},
      {"ellipsoid", Ellipsoid({1, 2, 3}, kWhite, 40, 20), 8 * kPi},
      {"torus", Torus(2, 1, kWhite, 40, 30), 4 * kPi * kPi},
      {"bent tube", Tube(Arc(2, 0, 180, 30), {1}, kWhite, 30).Aimed({1, 1, 0}), 2 * kPi * kPi},
  };
  for (const auto& [name, solid, expected] : cases) {
    // Moved off the origin, because a triangle whose plane passes through the origin adds nothing
    // to the sum, so its absence would go unnoticed.
    const MeshRef mesh = solid.At({3, 4, 5}).Build();
    float volume = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto corner = [&](int offset) { return mesh->vertices[mesh->indices[i + offset]]; };
      const Vec3 origin = corner(0).position;
      const Vec3 facing = glm::cross(corner(1).position - origin, corner(2).position - origin);
      // Signed volume of the tetrahedron between the origin and this triangle. Over a closed
      // surface the parts outside the solid cancel out.
      volume += glm::dot(origin, facing) / 6;
      ASSERT_GT(glm::dot(facing, corner(0).normal), 0) << name;
    }
    // Flat facets fall short of a curve: a prism of 40 sides holds about 6.26 where the cylinder
    // holds 6.28.
    EXPECT_NEAR(volume, expected, 0.025f * expected) << name;
  }
}

TEST(ItemModels, AreCentredGrowAlongTheirLineAndKeepToTheTriangleBudget) {
  ASSERT_EQ(ItemIds().size(), 45u);
  float firstWidth = 0;
  for (const std::string& id : ItemIds()) {
    const Mesh& mesh = *ItemModel(id).mesh;
    const Solid::Bounds bounds = Solid(mesh).GetBounds();
    const float width = std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z});
    EXPECT_LT(glm::length(bounds.Center()), 0.001f) << id;
    EXPECT_NEAR(width, 1.55f, 0.55f) << id;
    EXPECT_LE(mesh.indices.size() / 3, 700u) << id;
    // Each L1 must come before the L5 of its line, since only the latest first width is kept.
    if (id.ends_with("L1")) firstWidth = width;
    if (id.ends_with("L5")) EXPECT_GT(width, 1.25f * firstWidth) << id;
  }
}

TEST(ItemModels, IconsFillTheirSquareWithoutTouchingItsEdge) {
  constexpr int kSide = 96;
  const EngineHarness harness({.engine = EngineHarness::Drawn({120, 240})});
  for (const std::string& id : ItemIds()) {
    const Bitmap icon = ItemIcons().at(id)->paint(kSide, kSide);
    EXPECT_GT(std::ranges::count(icon.pixels, 255, &Bitmap::Pixel::a), kSide * kSide / 5) << id;
    for (int i = 0; i < kSide; ++i)
      ASSERT_EQ(icon.At(i, 0).a + icon.At(i, kSide - 1).a + icon.At(0, i).a + icon.At(kSide - 1, i).a, 0)
          << id;
  }
}

}  // namespace

}  // namespace Vorne::Testing

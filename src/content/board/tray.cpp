/*
 * Makes the tray's look and its physics separately. The floor and the rim are meshes generated
 * from cross-sections by AddSheet, with uv that gives the wood shader its place in the log; the
 * solid part is six plain boxes from AddWalls. Both take their size from kTrayHalfSize, which
 * keeps what is seen in step with what items hit.
 */
#include "content/board/tray.h"

#include <cmath>

#include "content/board/board_layout.h"
#include "content/board/board_materials.h"
#include "content/models/mesh_builder.h"
#include "content/theme/theme.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace Vorne::Client {

using namespace BoardLayout;

namespace {

constexpr Color kFloorColor = Color::Hex(0xF0C88F), kRimColor = Color::Hex(0xC47F43);
// Rounds the drawn rim only; the colliding walls meet at right angles.
constexpr float kCornerRadius = 0.55f;
// Above the peak of a throw.
constexpr float kLidHeight = 7;

// Adds a sheet of vertices, which faces up when its columns run along +x and its rows along +z.
void AddSheet(Mesh& mesh, int columns, int rows,
              const std::function<Mesh::Vertex(int column, int row)>& vertexAt) {
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      // last is the vertex about to be added and below is the one under it in the previous row. In
      // a sheet of 3 columns, row 1, column 1 has last = 4 and below = 1, giving triangles 0, 3, 4
      // and 0, 4, 1. In row 0 below may wrap around, but it is not used there. Counting from the
      // mesh's size lets several sheets share one mesh.
      const auto last = uint32_t(mesh.vertices.size()), below = last - columns;
      mesh.vertices.push_back(vertexAt(column, row));
      if (row > 0 && column > 0)
        mesh.indices.insert(mesh.indices.end(), {below - 1, last - 1, last, below - 1, last, below});
    }
}

MeshRef FloorMesh() {
  constexpr int kPlanks = 6, kRows = 25;
  // Across a plank: how far, and how deep in the seam's shade.
  constexpr Vec2 kSection[] = {{0, 0.42f}, {0.022f, 0}, {0.5f, 0}, {0.965f, 0.03f}, {1, 0.3f}};
  auto mesh = std::make_shared<Mesh>();
  // A fixed seed gives the same planks on every run. One more draw in the loop would change all
  // the planks after it.
  RandomStream random(7);
  // 2 * 5.4 / 6 = 1.8 units.
  const float width = 2 * kTrayHalfSize.x / kPlanks;
  for (int plank = 0; plank < kPlanks; ++plank) {
    const Color color = Theme::Darker(kFloorColor, random.Range(0.f, 0.03f) + 0.04f * float(plank % 2));
    const float heart = random.Range(0.2f, 0.8f), phase = random.Range(0.f, 2 * kPi);
    AddSheet(*mesh, std::size(kSection), kRows, [&](int column, int row) {
      const Vec2 at(width * (float(plank) + kSection[column].x) - kTrayHalfSize.x,
                    kTrayHalfSize.y * (2 * float(row) / (kRows - 1) - 1));
      // The light falls off a little toward the lower right, and toward the rim.
      const Vec2 share = at / kTrayHalfSize;
      // Comes to 0.025 in the middle, 0.1 in the upper left corner and 0.15 in the lower right.
      const float dim =
          0.025f * (2 + share.x - share.y) * 0.5f + 0.05f * glm::dot(share * share, share * share);
      // Across the plank the rings are centred on its heart; along it the second coordinate swings
      // between 0.4 and 4.8. It never reaches 0, so the rings stretch into long grain.
      const Vec2 inLog(7 * (kSection[column].x - heart) + 0.35f * std::sin(0.8f * at.y + 2 * phase),
                       2.6f + 2.2f * std::sin(0.33f * at.y + phase));
      return Mesh::Vertex{{at.x, 0, at.y}, kUp, Theme::Darker(color, kSection[column].y + dim), inLog};
    });
  }
  return mesh;
}

MeshRef RimMesh() {
  struct Step {
    // Out from the wall, as a share of the rim's width.
    float out, height, slopeDegrees, shade;
  };
  // Starts 0.04 units inside the wall at floor level, so no gap shows along the floor. Negative
  // slopes lean toward the tray, and negative shades lighten.
  constexpr Step kSection[] = {{-0.08f, 0, -60, 0.5f},      {0.14f, 0.5f, -55, 0.16f},
                               {0.24f, 0.62f, -22, -0.14f}, {0.5f, 0.66f, 0, -0.06f},
                               {0.78f, 0.62f, 22, 0},       {0.92f, 0.5f, 55, 0.12f},
                               {1, 0.2f, 70, 0.45f}};
  // The sheet gets one row more than kAround; that row repeats the first and closes the ring.
  constexpr int kCornerSteps = 7, kAround = 4 * kCornerSteps;
  auto mesh = std::make_shared<Mesh>();
  AddSheet(*mesh, std::size(kSection), kAround + 1, [&](int column, int row) {
    const Step& step = kSection[column];
    const int corner = row % kAround / kCornerSteps;
    // A corner's 7 rows cover its full 90 degrees. Row 6 ends corner 0 at 90 and row 7 starts
    // corner 1 at 90, so the quads between them form the straight side.
    const float degrees = 90 * (float(corner) + float(row % kCornerSteps) / (kCornerSteps - 1));
    const Vec3 outward = Solids::Polar(1, degrees);
    const Vec3 side = glm::sign(Solids::Polar(1, 90 * float(corner) + 45));
    const Vec3 center = side * Vec3(kTrayHalfSize.x - kCornerRadius, 0, kTrayHalfSize.y - kCornerRadius);
    const float slope = Radians(step.slopeDegrees);
    return Mesh::Vertex{
        center + outward * (kCornerRadius + step.out * kRimWidth) + kUp * step.height,
        outward * std::sin(slope) + kUp * std::cos(slope),
        step.shade < 0 ? Theme::Lighter(kRimColor, -step.shade) : Theme::Darker(kRimColor, step.shade),
        {2 + 3 * step.out + side.x * side.z * 0.7f, 0}};
  });
  return mesh;
}

void AddWalls(SceneObject& playground) {
  // Thick, so that nothing is ever squeezed through.
  constexpr float kThickness = 10;
  // The inner space is a box from y = 0 to 7, so its middle is at 3.5.
  const Vec3 half(kTrayHalfSize.x, kLidHeight / 2, kTrayHalfSize.y), middle = kUp * half.y;
  for (const Vec3 axis : {kRight, kUp, kForward})
    for (const float side : {-1.f, 1.f}) {
      SceneObject& wall = playground.CreateChild("Wall");
      // The lid fills heights 7 to 17, between the camera at 20 and the items, so rays have to
      // pass through it.
      wall.layer = kIgnoreRaycastLayer;
      // The inner face lands on the half size: the right wall's centre is at x = 5.4 + 5 = 10.4,
      // and the floor's at 3.5 - 8.5 = -5, with its top at 0.
      wall.localPosition = middle + side * axis * (half + kThickness / 2);
      // Thickness along the axis and the full span plus overlap on the other two: the right wall
      // is 10 by 27 by 34.4, which leaves no open corners.
      const Vec3 size = glm::mix(2.f * (half + kThickness), Vec3(kThickness), axis);
      // Only the floor grips, so that nothing hangs on a wall.
      wall.Add<Collider>(BoxShape{size}).friction = side * axis == -kUp ? 2 : 0.1f;
    }
}

}  // namespace

void AddTray(SceneObject& playground) {
  static const MeshRef floor = FloorMesh(), rim = RimMesh();
  // Lies 0.3 below the floor and is given in board coordinates, which the counter's shader reads
  // straight from the vertices.
  static const MeshRef counter =
      Solids::Patch({{-6.1f, -11}, {6.1f, -11}, {6.1f, 8}, {-6.1f, 8}}, kWhite).At(-0.3f * kUp).Build();
  playground.CreateChild("Rim").Add<MeshRenderer>(rim, WoodMaterial());
  playground.CreateChild("Floor").Add<MeshRenderer>(floor, WoodMaterial()).castsShadows = false;
  playground.CreateChild("Counter").Add<MeshRenderer>(counter, CounterMaterial()).castsShadows = false;
  AddWalls(playground);
}

}  // namespace Vorne::Client

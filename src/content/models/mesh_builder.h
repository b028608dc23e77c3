#pragma once

// Models are put together from a few primitives, in world units, with y up and angles in degrees:
//
//   const Solid leg = Cylinder(0.05f, 0.5f, kWood);
//   const Solid stool{leg.At({0.2f, 0, 0}).Around(3), Cylinder(0.3f, 0.1f, kRed).At({0, 0.5f, 0})};
//   object.Add<MeshRenderer>(stool.Build(), LitMaterial());
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/render/mesh.h"

namespace Vorne::Client::Solids {

// Coloured triangles. Each operation but += answers a changed copy.
class Solid {
 public:
  struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
  };

  Solid() = default;
  explicit Solid(Mesh mesh) : mesh_(std::move(mesh)) {}
  Solid(std::initializer_list<Solid> parts);
  Solid& operator+=(const Solid& part);

  [[nodiscard]] Solid At(Vec3 offset) const;
  // By Euler angles, about the origin.
  [[nodiscard]] Solid Turned(Vec3 degrees) const;
  // Turns +y toward `direction`.
  [[nodiscard]] Solid Aimed(Vec3 direction) const;
  // A negative factor mirrors.
  [[nodiscard]] Solid Scaled(Vec3 factors) const;
  [[nodiscard]] Solid Scaled(float factor) const { return Scaled(Vec3(factor)); }
  // Moves every point; the normals follow.
  [[nodiscard]] Solid Warped(const std::function<Vec3(Vec3)>& warp) const;

  // Copies about the y axis, evenly spread unless a step is given.
  [[nodiscard]] Solid Around(int count, std::optional<float> stepDegrees = {}) const;
  // Copies in a row that is centred on this one.
  [[nodiscard]] Solid Row(int count, Vec3 step) const;
  // This and its mirror image in x.
  [[nodiscard]] Solid Paired() const { return {*this, Scaled({-1, 1, 1})}; }

  // Blends toward `color` between two places, not at all at `from` and fully at `to`.
  [[nodiscard]] Solid Faded(Color color, Vec3 from, Vec3 to) const;
  // Gives each vertex the colour for its position and present colour.
  [[nodiscard]] Solid Painted(const std::function<Color(Vec3, Color)>& paint) const;

  Bounds GetBounds() const;
  MeshRef Build() const { return std::make_shared<Mesh>(mesh_); }

 private:
  Solid Transformed(const Mat4& transform) const;

  Mesh mesh_;
};

// The colour of a surface's cells: one for all, or one for each step along it and around it.
struct Paint {
  Paint(Color color);
  template <std::invocable<int, int> Function>
  Paint(Function function) : at(std::move(function)) {}

  std::function<Color(int along, int around)> at;
};
// The colours in turn, as hoops or as lengthwise stripes.
Paint Hoops(std::vector<Color> colors);
Paint Stripes(std::vector<Color> colors);

// A point of a lathe's profile. Its colour starts a band that lasts until the next colour.
struct ProfilePoint {
  float radius, y;
  std::optional<Color> color = {};
};
using Profile = std::vector<ProfilePoint>;
// A closed line of (x, z) points, counter-clockwise when seen from above.
using Outline = std::vector<Vec2>;
using Path = std::vector<Vec3>;

// Turns a profile about y. It runs outward along the bottom, up the outside and inward over the top. Gentle
// bends are smoothed, sharp ones stay edges.
Solid Lathe(const Profile& profile, int sides = 14);
Solid Lathe(const Profile& profile, int sides, const Paint& paint);
// A lathe of another cross-section: each radius scales the outline.
Solid Loft(const Outline& outline, const Profile& profile);
Solid Loft(const Outline& outline, const Profile& profile, const Paint& paint);

// These are centred on the origin.
Solid Ellipsoid(Vec3 radii, const Paint& paint, int sides = 10, int bands = 6);
Solid Ball(float radius, Color color, int sides = 8);
Solid Box(Vec3 size, Color color);
Solid RoundedBox(Vec3 size, float radius, Color color, int cornerSteps = 1);
// Lies flat.
Solid Torus(float radius, float thickness, const Paint& paint, int sides = 14, int tubeSides = 6);

// These stand on y = 0.
Solid Cylinder(float radius, float height, Color color, int sides = 12);
Solid Dome(Vec3 radii, const Paint& paint, int sides = 8, int bands = 2);
// The outline may be concave. The bevel softens the top edge.
Solid Extrusion(const Outline& outline, float height, Color color, float bevel = 0);
// A flat patch that faces up.
Solid Patch(const Outline& outline, Color color);
Solid Disc(float radius, Color color, int sides = 10);

// A tube with closed ends. The radii are spread evenly along the path.
Solid Tube(const Path& path, const std::vector<float>& radii, const Paint& paint, int sides = 6);
Solid Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 5);

// A smooth line through the points, in `steps` pieces.
Path Spline(const Path& points, int steps);
// Lies flat. Angles run from +x toward +z.
Path Arc(float radius, float fromDegrees, float toDegrees, int steps);
Outline Circle(float radius, int sides);
// Points that lie at the two radii in turn.
Outline Star(int points, float outerRadius, float innerRadius);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps = 3);
// Cuts the corners, which doubles the points.
Outline Smoothed(const Outline& outline);
// The point of the xz plane at that angle from +x toward +z, lifted to `y`.
Vec3 Polar(float radius, float degrees, float y = 0);

}  // namespace Vorne::Client::Solids

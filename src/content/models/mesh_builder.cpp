/*
 * Builds triangle meshes from profiles, outlines and paths. These become rings of points, which
 * Skin joins into quads with normals and colours, while Patch fills flat outlines. Members of
 * Solid that reshape return a changed copy, so calls can be chained; operator+= appends in place.
 * Outlines turn from x toward z, and a profile that goes from the bottom centre outward, up and
 * back in faces outward; Patch, Inset and Skin rely on that turning sense.
 */
#include "content/models/mesh_builder.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Vorne::Client::Solids {

namespace {

// Faces that meet at a wider angle than these cosines keep an edge between them.
constexpr float kCreased = 0.6f, kAlwaysSmooth = -1;

using Rings = std::vector<Path>;

// Gives zero for a vector too short to have a direction, so collapsed cells get no normal instead
// of NaN and add nothing to the sums in Skin.
Vec3 Unit(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-9f ? vector / length : Vec3(0);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 origin = mesh.vertices[a].position;
  const Vec3 area = glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
  if (glm::length(area) > 1e-7f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Skins closed rings of equal length, each counter-clockwise when seen from the next.
Solid Skin(const Rings& rings, const Paint& paint, float creaseAlong, float creaseAround) {
  // A side past the last wraps to the first. A cell's normal is the cross product of its
  // diagonals, which still works when one edge has shrunk to a point.
  const int bands = int(rings.size()) - 1, sides = int(rings[0].size());
  const auto point = [&](int ring, int side) { return rings[ring][side % sides]; };
  std::vector<Vec3> facing;
  for (int band = 0; band < bands; ++band)
    for (int side = 0; side < sides; ++side)
      facing.push_back(Unit(glm::cross(point(band + 1, side + 1) - point(band, side),
                                       point(band, side + 1) - point(band + 1, side))));
  const auto face = [&](int band, int side) {
    return band < 0 || band >= bands ? Vec3(0) : facing[band * sides + (side + sides) % sides];
  };

  // The normal at one corner of a cell: the mean of the cells there that no edge parts from it.
  const auto cornerNormal = [&](int band, int side, int up, int right) {
    const Vec3 own = face(band, side);
    // At a pole the ring is one point. The mean of the whole band smooths a rounded top, but a
    // steep tip, whose faces lean more than 53 degrees from that mean, does not take it.
    if (point(band + up, side) == point(band + up, side + 1) && creaseAround == kAlwaysSmooth) {
      const auto first = facing.begin() + band * sides;
      const Vec3 pole = Unit(std::accumulate(first, first + sides, Vec3(0)));
      if (glm::dot(pole, own) >= kCreased) return pole;
    }
    // The neighbours across this corner: up = 0 picks the band before and up = 1 the band after,
    // and right picks the side likewise.
    const int otherBand = band + 2 * up - 1, otherSide = side + 2 * right - 1;
    const bool along = glm::dot(own, face(otherBand, side)) >= creaseAlong;
    const bool around = glm::dot(own, face(band, otherSide)) >= creaseAround;
    return Unit(own + float(along) * face(otherBand, side) + float(around) * face(band, otherSide) +
                float(along && around) * face(otherBand, otherSide));
  };

  Mesh mesh;
  // Vertices already made at each ring point. One is reused when its colour matches and its normal
  // lies within about 2.6 degrees; otherwise a second vertex keeps the edge or the colour change
  // sharp.
  std::vector<std::vector<uint32_t>> madeAt(rings.size() * sides);
  const auto corner = [&](int band, int side, int up, int right, Color color) {
    const Vec3 normal = cornerNormal(band, side, up, right);
    auto& made = madeAt[(band + up) * sides + (side + right) % sides];
    for (const uint32_t index : made)
      if (mesh.vertices[index].color == color && glm::dot(mesh.vertices[index].normal, normal) > 0.999f)
        return index;
    mesh.vertices.push_back({point(band + up, side + right), normal, color});
    return made.emplace_back(mesh.vertices.size() - 1);
  };
  for (int band = 0; band < bands; ++band)
    for (int side = 0; side < sides; ++side) {
      const Color color = paint.at(band, side);
      const uint32_t a = corner(band, side, 0, 0, color), b = corner(band, side, 1, 0, color);
      const uint32_t c = corner(band, side, 1, 1, color), d = corner(band, side, 0, 1, color);
      AddTriangle(mesh, a, b, c);
      AddTriangle(mesh, a, c, d);
    }
  return Solid(std::move(mesh));
}

Path Lifted(const Outline& outline, float scale, float y) {
  Path ring;
  for (const Vec2 point : outline) ring.push_back({point.x * scale, y, point.y * scale});
  return ring;
}

Rings RingsOf(const Outline& outline, const Profile& profile) {
  Rings rings;
  for (const ProfilePoint& point : profile) rings.push_back(Lifted(outline, point.radius, point.y));
  return rings;
}

// A point without a colour takes the last one named, or white if none was. There is one more entry
// than there are bands, so the last point's colour is not seen.
Paint BandsOf(const Profile& profile) {
  std::vector<Color> colors;
  for (const ProfilePoint& point : profile)
    colors.push_back(point.color.value_or(colors.empty() ? kWhite : colors.back()));
  return Hoops(std::move(colors));
}

// A unit sphere from a latitude up to its top.
Solid SphereFrom(float latitude, const Paint& paint, int sides, int bands) {
  Profile profile;
  for (int i = 0; i <= bands; ++i) {
    const Vec3 point = Polar(1, Lerp(latitude, 90.f, float(i) / float(bands)));
    // Snaps the radius at the poles to exactly 0. The cosine of 90 degrees comes out slightly off,
    // and Skin's test for a pole compares points exactly.
    profile.push_back({point.x < 1e-4f ? 0 : point.x, point.z});
  }
  return Skin(RingsOf(Circle(1, sides), profile), paint, kAlwaysSmooth, kAlwaysSmooth);
}

// Moves each corner by the distance along its bisector, so the sides of a square move in by just
// 0.71 of it. Neighbouring points must differ, as an edge without length cannot be normalised.
Outline Inset(const Outline& outline, float distance) {
  Outline inset;
  for (size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vec2 along = glm::normalize(glm::normalize(outline[(i + 1) % count] - outline[i]) +
                                      glm::normalize(outline[i] - outline[(i + count - 1) % count]));
    inset.push_back(outline[i] + Vec2(-along.y, along.x) * distance);
  }
  return inset;
}

}  // namespace

Solid::Solid(std::initializer_list<Solid> parts) {
  for (const Solid& part : parts) *this += part;
}

Solid& Solid::operator+=(const Solid& part) {
  const auto first = uint32_t(mesh_.vertices.size());
  mesh_.vertices.insert(mesh_.vertices.end(), part.mesh_.vertices.begin(), part.mesh_.vertices.end());
  for (const uint32_t index : part.mesh_.indices) mesh_.indices.push_back(first + index);
  return *this;
}

Solid Solid::Transformed(const Mat4& transform) const {
  Mesh mesh = mesh_;
  // The inverse transpose keeps normals perpendicular under uneven scaling. It needs a matrix that
  // can be inverted, so no scale factor may be 0.
  const glm::mat3 linear(transform), normals = glm::transpose(glm::inverse(linear));
  for (Mesh::Vertex& vertex : mesh.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Unit(normals * vertex.normal);
  }
  // Mirroring turns the triangles inside out; reading the list backwards flips each triple back,
  // as its length is a multiple of three.
  if (glm::determinant(linear) < 0) std::reverse(mesh.indices.begin(), mesh.indices.end());
  return Solid(std::move(mesh));
}

Solid Solid::At(Vec3 offset) const {
  Solid moved = *this;
  for (Mesh::Vertex& vertex : moved.mesh_.vertices) vertex.position += offset;
  return moved;
}

Solid Solid::Turned(Vec3 degrees) const { return Transformed(Compose(Vec3(0), Euler(degrees))); }

Solid Solid::Aimed(Vec3 direction) const {
  // If the direction is parallel or opposite to up, the cross product is 0 and kRight serves as
  // the axis, for a turn of 0 or 180 degrees.
  const Vec3 axis = Unit(glm::cross(kUp, direction));
  return Transformed(
      Compose(Vec3(0), AngleAxis(AngleBetween(kUp, direction), axis == Vec3(0) ? kRight : axis)));
}

Solid Solid::Scaled(Vec3 factors) const { return Transformed(Compose(Vec3(0), kNoRotation, factors)); }

// Finds the new normal by warping two tiny steps along the surface. The warp is called three times
// per vertex, also beside the mesh, so equal input must give equal results. It must not mirror,
// since the triangles are not reversed here.
Solid Solid::Warped(const std::function<Vec3(Vec3)>& warp) const {
  constexpr float kStep = 0.002f;
  Mesh mesh = mesh_;
  for (Mesh::Vertex& vertex : mesh.vertices) {
    const Vec3 from = vertex.position, to = warp(from);
    const Vec3 u = Unit(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
    const Vec3 v = glm::cross(vertex.normal, u);
    vertex.position = to;
    vertex.normal = Unit(glm::cross(warp(from + u * kStep) - to, warp(from + v * kStep) - to));
  }
  return Solid(std::move(mesh));
}

// Turns about the y axis through the origin, starting with an unturned copy. Without a step the
// copies fill the circle: 5 of them stand 72 degrees apart.
Solid Solid::Around(int count, std::optional<float> stepDegrees) const {
  Solid copies;
  for (int i = 0; i < count; ++i)
    copies += Turned({0, float(i) * stepDegrees.value_or(360.f / float(count)), 0});
  return copies;
}

Solid Solid::Row(int count, Vec3 step) const {
  Solid copies;
  for (int i = 0; i < count; ++i) copies += At(step * (float(i) - float(count - 1) / 2));
  return copies;
}

// Blends by how far a vertex lies along the span, held at both ends. The two points must differ,
// or the division is 0 by 0.
Solid Solid::Faded(Color color, Vec3 from, Vec3 to) const {
  const Vec3 span = to - from;
  return Painted([&](Vec3 position, Color present) {
    return Lerp(present, color, Clamp01(glm::dot(position - from, span) / glm::dot(span, span)));
  });
}

Solid Solid::Painted(const std::function<Color(Vec3, Color)>& paint) const {
  Solid painted = *this;
  for (Mesh::Vertex& vertex : painted.mesh_.vertices) vertex.color = paint(vertex.position, vertex.color);
  return painted;
}

// Throws std::out_of_range for a solid without vertices.
Solid::Bounds Solid::GetBounds() const {
  Bounds bounds{mesh_.vertices.at(0).position, mesh_.vertices.at(0).position};
  for (const Mesh::Vertex& vertex : mesh_.vertices)
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  return bounds;
}

Paint::Paint(Color color) : at([color](int, int) { return color; }) {}

Paint Hoops(std::vector<Color> colors) {
  return [colors = std::move(colors)](int along, int) { return colors[along % colors.size()]; };
}

Paint Stripes(std::vector<Color> colors) {
  return [colors = std::move(colors)](int, int around) { return colors[around % colors.size()]; };
}

Solid Lathe(const Profile& profile, int sides) { return Lathe(profile, sides, BandsOf(profile)); }

Solid Lathe(const Profile& profile, int sides, const Paint& paint) {
  return Skin(RingsOf(Circle(1, sides), profile), paint, kCreased, kAlwaysSmooth);
}

Solid Loft(const Outline& outline, const Profile& profile) {
  return Loft(outline, profile, BandsOf(profile));
}

Solid Loft(const Outline& outline, const Profile& profile, const Paint& paint) {
  return Skin(RingsOf(outline, profile), paint, kCreased, kCreased);
}

Solid Ellipsoid(Vec3 radii, const Paint& paint, int sides, int bands) {
  return SphereFrom(-90, paint, sides, bands).Scaled(radii);
}

Solid Ball(float radius, Color color, int sides) {
  return Ellipsoid(Vec3(radius), color, sides, (sides + 1) / 2);
}

Solid Dome(Vec3 radii, const Paint& paint, int sides, int bands) {
  return SphereFrom(0, paint, sides, bands).Scaled(radii);
}

Solid Box(Vec3 size, Color color) {
  const Vec2 half = Vec2(size.x, size.z) / 2.f;
  return Extrusion({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.y, color)
      .At({0, -size.y / 2, 0});
}

Solid RoundedBox(Vec3 size, float radius, Color color, int cornerSteps) {
  // A sphere whose eight octants are pulled apart.
  const Vec3 core = glm::max(size / 2.f - radius, 0.f);
  // Each corner has its own copy of the lines where it meets the next. With 2 steps the rings lie
  // at -90, -45, 0, 0, 45 and 90 degrees, and the gap between the two at 0 becomes the flat side.
  const int perCorner = cornerSteps + 1, rings = 2 * perCorner, sides = 4 * perCorner;
  const float step = 90.f / float(cornerSteps);
  Mesh mesh;
  for (int ring = 0; ring < rings; ++ring)
    for (int side = 0; side < sides; ++side) {
      const int half = ring / perCorner, quadrant = side / perCorner;
      const Vec3 latitude = Polar(1, float(ring - half) * step - 90);
      const Vec3 normal = Polar(latitude.x, float(side - quadrant) * step, latitude.z);
      const Vec3 octant(quadrant % 3 == 0 ? 1 : -1, half * 2 - 1, quadrant < 2 ? 1 : -1);
      mesh.vertices.push_back({octant * core + normal * radius, normal, color});
    }
  const auto at = [&](int ring, int side) { return uint32_t(ring * sides + side % sides); };
  const auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
  };
  for (int ring = 0; ring + 1 < rings; ++ring)
    for (int side = 0; side < sides; ++side)
      quad(at(ring, side), at(ring + 1, side), at(ring + 1, side + 1), at(ring, side + 1));
  quad(at(0, 0), at(0, perCorner), at(0, 2 * perCorner), at(0, 3 * perCorner));
  quad(at(rings - 1, 3 * perCorner), at(rings - 1, 2 * perCorner), at(rings - 1, perCorner),
       at(rings - 1, 0));
  return Solid(std::move(mesh));
}

Solid Torus(float radius, float thickness, const Paint& paint, int sides, int tubeSides) {
  Profile profile;
  // The first and last ring coincide but are not smoothed into each other, so the seam is put at
  // -90 degrees, on the underside.
  for (const Vec3 point : Arc(thickness, -90, 270, tubeSides)) profile.push_back({radius + point.x, point.z});
  return Skin(RingsOf(Circle(1, sides), profile), paint, kAlwaysSmooth, kAlwaysSmooth);
}

Solid Cylinder(float radius, float height, Color color, int sides) {
  return Lathe({{0, 0, color}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

Solid Extrusion(const Outline& outline, float height, Color color, float bevel) {
  const Outline top = Inset(outline, bevel);
  Rings rings{Lifted(outline, 1, 0), Lifted(outline, 1, height - bevel)};
  if (bevel > 0) rings.push_back(Lifted(top, 1, height));
  // A Patch faces up, so the lower one is mirrored in y to face down. With a bevel the sides stop
  // short of the height, and one more ring leads in to the smaller top.
  return {Patch(outline, color).Scaled({1, -1, 1}), Skin(rings, color, kCreased, kCreased),
          Patch(top, color).At({0, height, 0})};
}

Solid Patch(const Outline& outline, Color color) {
  Mesh mesh;
  for (const Vec3 point : Lifted(outline, 1, 0)) mesh.vertices.push_back({point, kUp, color});
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // Clips one ear after another: a convex corner whose triangle holds no other point.
  for (size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i %= left.size()) {
    const uint32_t before = left[(i + left.size() - 1) % left.size()], after = left[(i + 1) % left.size()];
    const Vec2 a = outline[before], b = outline[left[i]], c = outline[after];
    const auto isInside = [&](uint32_t other) {
      const Vec2 p = outline[other];
      // The triangle's own corners do not count as inside, since each gives 0 in one of the strict
      // tests; a point on the new edge from c to a does count and blocks the cut.
      return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
    };
    // A straight corner passes and is dropped without a triangle. One full round without a cut
    // ends the loop: a triangle that turns the wrong way gives three misses and no face.
    if (Cross(b - a, c - b) < 0 || std::any_of(left.begin(), left.end(), isInside)) {
      ++i, ++misses;
      continue;
    }
    // Reversed, because a turn from x toward z faces down.
    AddTriangle(mesh, after, left[i], before);
    left.erase(left.begin() + long(i));
    misses = 0;
  }
  return Solid(std::move(mesh));
}

Solid Disc(float radius, Color color, int sides) { return Patch(Circle(radius, sides), color); }

// Needs at least two points and one radius, and neighbouring points that differ. The radii are
// spread by point number, not by length.
Solid Tube(const Path& path, const std::vector<float>& radii, const Paint& paint, int sides) {
  const int last = int(path.size()) - 1;
  Rings rings{Path(sides, path.front())};
  Vec3 across{0};
  for (int i = 0; i <= last; ++i) {
    const Vec3 along = Unit(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
    if (i == 0) across = std::abs(along.y) < 0.9f ? kUp : kRight;
    // Carried along from ring to ring, so that the tube does not twist.
    across = Unit(across - along * glm::dot(across, along));
    const float place = float(i * int(radii.size() - 1)) / float(last);
    const float radius =
        Lerp(radii[size_t(place)], radii[size_t(std::ceil(place))], place - std::floor(place));
    Path& ring = rings.emplace_back();
    for (const Vec2 point : Circle(radius, sides))
      ring.push_back(path[i] + across * point.x + glm::cross(across, along) * point.y);
  }
  rings.emplace_back(sides, path.back());
  // The caps add a band at each end, so band 1 is segment 0; a cap takes the colour of the segment
  // beside it.
  const auto withEnds = [&](int band, int side) { return paint.at(std::clamp(band - 1, 0, last - 1), side); };
  // The limit of 0.3 smooths bends up to about 72 degrees and still leaves an edge at a flat cap.
  return Skin(rings, withEnds, 0.3f, kAlwaysSmooth);
}

Solid Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
  return Tube({from, to}, {radius}, color, sides);
}

// A Catmull-Rom curve whose first and last points are repeated past the ends. It meets an inner
// point where a step lands on it: with 3 points, 10 steps hit the middle one and 5 do not.
Path Spline(const Path& points, int steps) {
  const int last = int(points.size()) - 1;
  const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
  Path path;
  for (int step = 0; step <= steps; ++step) {
    const float place = float(step * last) / float(steps), t = place - std::floor(place);
    const int i = int(place);
    const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    path.push_back(b +
                   0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
  }
  return path;
}

Path Arc(float radius, float fromDegrees, float toDegrees, int steps) {
  Path path;
  for (int i = 0; i <= steps; ++i)
    path.push_back(Polar(radius, Lerp(fromDegrees, toDegrees, float(i) / float(steps))));
  return path;
}

// Leaves out the point at 360 degrees, since Skin and Patch close the loop themselves; Arc
// includes both its ends.
Outline Circle(float radius, int sides) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    const Vec3 point = Polar(radius, 360.f * float(i) / float(sides));
    outline.push_back({point.x, point.z});
  }
  return outline;
}

Outline Star(int points, float outerRadius, float innerRadius) {
  Outline outline = Circle(1, 2 * points);
  for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
  return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
  Outline outline;
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    // The radius must not exceed half the shorter side, or the corner centres swap over.
    const Vec2 center = (size / 2.f - radius) * Vec2(quadrant % 3 == 0 ? 1 : -1, quadrant < 2 ? 1 : -1);
    for (const Vec3 point : Arc(radius, 90.f * float(quadrant), 90.f * float(quadrant + 1), cornerSteps))
      outline.push_back(center + Vec2(point.x, point.z));
  }
  return outline;
}

// Cuts the corners: an edge from 0 to 4 gives points at 1 and 3. The count doubles and convex
// corners move in.
Outline Smoothed(const Outline& outline) {
  Outline smoothed;
  for (size_t i = 0; i < outline.size(); ++i)
    for (const float t : {0.25f, 0.75f})
      smoothed.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], t));
  return smoothed;
}

Vec3 Polar(float radius, float degrees, float y) {
  return {radius * std::cos(Radians(degrees)), y, radius * std::sin(Radians(degrees))};
}

}  // namespace Vorne::Client::Solids

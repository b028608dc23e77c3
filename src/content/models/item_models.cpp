/*
 * Turns item designs into centred, scaled meshes with collider points for the board, and into
 * painted sprites for the icons. Both start from one catalogue, a map from id to design and width.
 * The board path leans the model and scales it to that width; the icon path ignores both and poses
 * the model by yaw and pitch. Results sit in function-local statics, so returned references last
 * as long as the program.
 */
#include "content/models/item_models.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

#include "content/models/items/item_designs.h"
#include "content/models/materials.h"
#include "platform/render/renderer.h"

namespace Vorne::Client {

using namespace Solids;

namespace {

// Indexed by level minus one. A design's own scale multiplies it, so the wheat ear, level 1 with
// scale 1.35, comes out 1.15 * 1.35 = 1.55 wide.
constexpr float kWidthAtLevel[] = {1.15f, 1.33f, 1.5f, 1.7f, 1.9f};
constexpr float kIconSide = 256;

struct Entry {
  ItemDesign design;
  float width;
};

const std::map<std::string, Entry>& Catalogue() {
  static const auto catalogue = [] {
    const std::pair<const char*, ItemLine> lines[] = {
        {"A1", SushiLine()}, {"A2", SeafoodLine()}, {"A3", NoodleLine()},
        {"B1", TeaLine()},   {"B2", CoffeeLine()},  {"B3", JuiceLine()},
        {"C1", BreadLine()}, {"C2", CakeLine()},    {"C3", SweetsLine()}};
    std::map<std::string, Entry> entries;
    for (const auto& [name, line] : lines)
      for (size_t i = 0; i < line.size(); ++i)
        entries[std::string("R2") + name + "L" + std::to_string(i + 1)] = {line[i],
                                                                           kWidthAtLevel[i] * line[i].scale};
    return entries;
  }();
  return catalogue;
}

Solid Centred(const Solid& solid) { return solid.At(-solid.GetBounds().Center()); }

// Leans before centring and measuring, since the lean changes the bounds. The largest side then
// becomes the entry's width, whichever axis it is on.
ItemGeometry BuildGeometry(const Entry& entry) {
  const Solid solid = Centred(entry.design.build().Turned({entry.design.lean, 0, 0}));
  const Vec3 size = solid.GetBounds().Size();
  const float scale = entry.width / std::max({size.x, size.y, size.z});
  ItemGeometry geometry{.mesh = solid.Scaled(scale).Build(), .upright = entry.design.upright};
  for (const Mesh::Vertex& vertex : geometry.mesh->vertices) {
    geometry.hull.push_back(vertex.position);
    // Copies the vertex straight down to the model's lowest level, half its height below the
    // centre, which gives the hull a flat base.
    if (geometry.upright)
      geometry.hull.push_back({vertex.position.x, -size.y * scale / 2, vertex.position.z});
  }
  return geometry;
}

// Puts a rim of ink behind whatever is opaque.
Bitmap Outlined(Bitmap picture, float thickness) {
  constexpr Vec3 kInk{74, 44, 26};
  std::vector<float> rim(picture.pixels.size());
  const int reach = int(std::ceil(thickness));
  // The border is left out, so the writes below, up to reach pixels away, stay inside the picture.
  // At 256 pixels the reach is 6, and the model ends about 9 pixels from the edge.
  for (int y = reach; y < picture.height - reach; ++y)
    for (int x = reach; x < picture.width - reach; ++x) {
      const float alpha = float(picture.At(x, y).a) / 255;
      const int least = std::min(
          {picture.At(x - 1, y).a, picture.At(x + 1, y).a, picture.At(x, y - 1).a, picture.At(x, y + 1).a});
      // Only the silhouette casts ink: an empty pixel has none to give, and one with four opaque
      // neighbours lies inside.
      if (alpha == 0 || least == 255) continue;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          float& cover = rim[size_t(y + dy) * picture.width + x + dx];
          // Fades over the last pixel: with thickness 5.12, an opaque pixel gives full cover at
          // distance 5 and 0.12 at distance 6.
          cover = std::max(cover, Clamp01(thickness + alpha - std::sqrt(float(dx * dx + dy * dy))));
        }
    }
  for (size_t i = 0; i < rim.size(); ++i) {
    Bitmap::Pixel& pixel = picture.pixels[i];
    // Lays the picture over the ink, taking its colours as already multiplied by alpha.
    const Vec4 sum =
        Vec4(pixel.r, pixel.g, pixel.b, pixel.a) + Vec4(kInk, 255) * rim[i] * (1 - float(pixel.a) / 255);
    pixel = {uint8_t(sum.r), uint8_t(sum.g), uint8_t(sum.b), uint8_t(sum.a)};
  }
  return picture;
}

Bitmap PaintIcon(const ItemDesign& design, int width, int height) {
  // The camera looks along +z, and the model is turned to face it.
  const Solid posed =
      Centred(design.build().Turned({0, design.iconYaw, 0}).Turned({-design.iconPitch, 0, 0}));
  const Vec3 size = posed.GetBounds().Size();
  const float half = 0.54f * std::max(size.x, size.y);
  // Cancels laidBack, so the camera still sees the pose from the front.
  const Quat upToEye = Euler({-90, 0, 0});
  // The lit material wants its light from above, so the whole set is laid on its back.
  const Mat4 laidBack = Compose(Vec3(0), Euler({90, 0, 0}));
  const Mat4 viewProjection =
      glm::orthoLH_NO(-half, half, -half, half, -size.z, size.z) * Compose(Vec3(0), upToEye);
  const Bitmap picture = Renderer::Get().Snapshot(
      {{posed.Build(), OwnLightMaterial({0.45f, -0.72f, -0.55f}), laidBack}}, viewProjection, width, height);
  return Outlined(picture, std::max(1.f, 0.02f * float(width)));
}

}  // namespace

const std::vector<std::string>& ItemIds() {
  static const auto ids = [] {
    std::vector<std::string> all;
    for (const auto& [id, entry] : Catalogue()) all.push_back(id);
    return all;
  }();
  return ids;
}

const ItemGeometry& ItemModel(const std::string& id) {
  static std::map<std::string, ItemGeometry> built;
  // The right side runs first, so an unknown id throws before an empty entry is stored. Map nodes
  // do not move, so earlier references survive later insertions.
  if (!built.contains(id)) built[id] = BuildGeometry(Catalogue().at(id));
  return built.at(id);
}

const SpriteAtlas& ItemIcons() {
  static const auto icons = [] {
    SpriteAtlas atlas;
    for (const auto& [id, entry] : Catalogue()) {
      const auto paint = [design = entry.design](int width, int height) {
        return PaintIcon(design, width, height);
      };
      atlas[id] = std::make_shared<Sprite>(Sprite{.size = Vec2(kIconSide), .paint = paint});
    }
    return atlas;
  }();
  return icons;
}

}  // namespace Vorne::Client

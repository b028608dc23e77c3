#include "content/board/item_templates.h"

#include "content/board/board_materials.h"
#include "content/models/item_models.h"
#include "content/models/materials.h"
#include "gameplay/day/day.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"

namespace Vorne::Client {

namespace {

constexpr int kTopLevel = 5;

Vec3 ReachOf(const std::vector<Vec3>& points) {
  Vec3 reach(0);
  for (const Vec3 point : points) reach = glm::max(reach, glm::abs(point));
  return reach;
}

// Items are seen from above, so the hull is shaped to keep each one in sight and face on.
HullShape HullOf(const ItemGeometry& model) {
  const Vec3 reach = ReachOf(model.hull);
  const float radius = glm::min(reach.x, reach.z);
  HullShape hull{model.hull};
  if (model.upright) {
    // A peaked roof sheds whatever lands on a dish.
    hull.points.push_back(kUp * (reach.y + 0.4f * radius));
  } else if (reach.y < 0.75f * radius) {
    // A flat item cannot stand on a sharp edge.
    for (Vec3& point : hull.points) point.y = 0;
    for (const Vec3 point : model.hull) hull.points.push_back(point * Vec3(0.5f, 1, 0.5f));
  }
  return hull;
}

void BuildItem(SceneObject& root, const std::string& id) {
  const ItemGeometry& model = ItemModel(id);
  SceneObject& visual = root.CreateChild("Visual");
  visual.CreateChild("Model").Add<MeshRenderer>(model.mesh, LitMaterial());
  SceneObject& shadow = visual.CreateChild("Shadow");
  shadow.localScale = ReachOf(model.hull) + 0.3f;
  shadow.Add<MeshRenderer>(FlatQuad(), ContactShadowMaterial());

  // Slippery, so that heaps flatten; the tray's floor supplies the grip.
  root.Add<Collider>(HullOf(model)).friction = 0.25f;
  auto& body = root.Add<RigidBody>();
  // At this mass a merge nudges its neighbours by about half a unit. It is slow to roll.
  body.mass = 1.1f;
  body.angularDrag = 3;
}

}  // namespace

ItemListSO ItemList() {
  ItemListSO list;
  for (const std::string& id : ItemIds()) {
    const int level = ItemLevel(id);
    MergeObject data{.type = id, .isBase = level == 1, .limitRotation = ItemModel(id).upright};
    if (level < kTopLevel)
      data.mergePathList = {{.selfMerge = true, .targetItem = id.substr(0, 5) + std::to_string(level + 1)}};
    list.items.push_back({std::move(data), [id](SceneObject& root) { BuildItem(root, id); }});
  }
  return list;
}

}  // namespace Vorne::Client

/*
 * Assembles the playable board out of the other templates. Touchable and solid things go under one
 * "Playground" object, while the pictures of the boxes, the bar and the path strip go on a canvas,
 * placed by the same board coordinates so that the two line up. BuildBoard gathers handles to what
 * it made in BoardParts, and AddBoardController later copies the ones that the controller needs.
 */
#include "content/board/board_scene.h"

#include "content/board/board_layout.h"
#include "content/board/item_templates.h"
#include "content/board/merge_effects.h"
#include "content/board/merge_path_template.h"
#include "content/board/spawn_box_template.h"
#include "content/board/tray.h"
#include "content/theme/popup_frame.h"
#include "gameplay/board/area_limit_bar_ui.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/merge_area_cam_fixer.h"
#include "gameplay/board/merge_effect_cam.h"
#include "gameplay/board/shadow_caster.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace BoardLayout;

namespace {

// The touchable boxes, the sun's mask and the merge area's mask must agree on this layer.
constexpr int kItemLayer = 8;
// Cameras stand this far from the playground's origin plane or point, and their far plane is twice
// that, which puts the floor midway through the depth range.
constexpr float kCameraHeight = 20;
// How far inside the walls drags and throws end.
constexpr float kBorderInset = 0.8f;

Camera& AddCamera(SceneObject& parent, std::string name, Vec3 position, Quat rotation) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.localPosition = position;
  object.localRotation = rotation;
  auto& camera = object.Add<Camera>();
  camera.orthographic = true;
  camera.farPlane = 2 * kCameraHeight;
  return camera;
}

// From the upper left.
void AddSun(SceneObject& playground) {
  const Vec3 direction = Normalized({0.3f, -1, -0.36f});
  // Steps back from the origin against the light's direction, so the middle of the board is in the
  // middle of the shadow view.
  Camera& camera =
      AddCamera(playground, "Sun", -direction * kCameraHeight, LookRotation(direction, kForward));
  camera.orthographicSize = 8.6f;
  camera.cullingMask = MaskOf(0) | MaskOf(kItemLayer);
  camera.Object().Add<ShadowCaster>().shadowBias = 0.002f;
}

// The index picks both the name and the place, so kSpawnerNames and kSpawnBoxes must keep the same
// order.
void AddTouchableBox(SceneObject& playground, int index) {
  SceneObject& box = playground.CreateChild(kSpawnerNames[index]);
  box.tag = kNewItemButtonTag;
  box.layer = kItemLayer;
  box.localPosition = {kSpawnBoxes[index].x, 0, kSpawnBoxes[index].y};
  box.Add<Collider>(BoxShape{{kSpawnBoxSize.x, 1, kSpawnBoxSize.y}}).isTrigger = true;
}

MergeArea& AddMergeArea(SceneObject& playground, Camera& camera) {
  auto& area = playground.Add<MergeArea>();
  area.camera = camera;
  area.container = playground.CreateChild("Items");
  area.mergeExpEffect = BuildMergeBurst;
  area.mergePopCurve = Ease::Curve({{0, 0}, {0.6f, 1.45f}, {1, 1}});
  // 5.4 - 0.8 = 4.6 and 7.2 - 0.8 = 6.4, so the borders are -4.6, -6.4, 4.6, 6.4: left, bottom,
  // right, top.
  const Vec2 limit = kTrayHalfSize - kBorderInset;
  area.borders = {-limit.x, -limit.y, limit.x, limit.y};
  area.mergeItemMask = MaskOf(kItemLayer);
  return area;
}

// Turns the bar from green to red as the board fills up.
class FillTint final : public Component {
  void Update() override {
    // Needs an Image on the same object, which AddLimitBar provides. A fill of exactly 0.7 is
    // already orange and exactly 0.9 already red.
    auto& fill = *Object().Get<Image>();
    fill.bottomColor = fill.fillAmount < 0.7f   ? Theme::kGreen
                       : fill.fillAmount < 0.9f ? Theme::kOrange
                                                : Theme::kRed;
    fill.color = Theme::Lighter(*fill.bottomColor, 0.3f);
  }
};

// Set into the tray's lower rim.
AreaLimitBarUI& AddLimitBar(SceneObject& hud) {
  // The centre is at z = -7.42, within the rim, which runs from -7.2 to -7.7.
  Image& fill = AddProgressBar(hud, "AreaLimitBarUI", Around({0, -kTrayHalfSize.y - 0.22f}, {520, 60}));
  fill.fillAmount = 0;
  fill.Object().Add<FillTint>();
  // AddProgressBar returns the moving fill; its parent is the whole bar, so the count is centred
  // on that and does not follow the fill.
  SceneObject& track = *fill.Object().Parent();
  auto& bar = track.Add<AreaLimitBarUI>();
  bar.bar = fill;
  bar.limitText = AddText(track, "Count", Place::Fill(), "", Theme::Outlined(42));
  return bar;
}

// Tall screens see past the counter's edge.
void AddCounterFront(SceneObject& hud) {
  // The edge is at z = 13.7 - 24 = -10.3 and the picture hangs 4.1 units below it, centred on
  // -12.35.
  constexpr float kEdge = kScreenTop - 24, kDrop = 4.1f;
  AddImage(hud, "CounterFront", Around({0, kEdge - kDrop / 2}, Vec2(12, kDrop) * kCanvasPerUnit),
           Art("counter_front"));
}

}  // namespace

BoardParts BuildBoard(SceneObject& scene) {
  constexpr float kHalfWidth = MergeAreaCamFixer::kHalfWidth;
  // Centred kHalfWidth below kScreenTop, so a view with that half height has its upper edge at z =
  // 13.7.
  Camera& camera =
      AddCamera(scene, "BoardCamera", {0, kCameraHeight, kScreenTop - kHalfWidth}, Euler({90, 0, 0}));
  // The effect camera's mask is the exact opposite: it sees this one layer and nothing else.
  camera.cullingMask = ~MaskOf(kMergeEffectLayer);
  camera.background = Theme::kNavy;

  SceneObject& playground = scene.CreateChild("Playground");
  auto& fitter = camera.Object().Add<MergeAreaCamFixer>();
  fitter.cam = camera;
  fitter.playground = playground;
  AddSun(playground);
  AddTray(playground);

  BoardParts parts;
  parts.camera = camera;
  parts.mergeArea = AddMergeArea(playground, camera);
  parts.mergeEffect = AddMergeEffect(scene, kCameraHeight);

  SceneObject& hud = AddRect(scene, "BoardHud");
  hud.Add<Canvas>(SortingOrder::kScreen - 10);
  AddCounterFront(hud);
  parts.areaLimitBar = AddLimitBar(hud);
  // One loop fills both lists, so entry i of each belongs to touchable box i. Another entry in
  // kSpawnBoxes also needs a name in kSpawnerNames and drawings in kBoxNames.
  for (int i = 0; i < int(std::size(kSpawnBoxes)); ++i) {
    AddTouchableBox(playground, i);
    parts.spawnBoxes.emplace_back(AddSpawnBox(hud, i));
    parts.spawnerUI.emplace_back(AddSpawnerBadge(hud, i));
  }
  parts.mergePathUI = AddMergePath(hud);
  return parts;
}

// Call it with the result of BuildBoard. The limit bar and the path strip are not handed on here;
// they stay in the parts for the caller.
MergeAreaController& AddBoardController(SceneObject& host, const BoardParts& board) {
  auto& controller = host.Add<MergeAreaController>();
  controller.mergeArea = board.mergeArea;
  controller.itemList = ItemList();
  controller.mergeEffect = board.mergeEffect;
  controller.spawnBoxes = board.spawnBoxes;
  controller.spawnerUI = board.spawnerUI;
  return controller;
}

}  // namespace Vorne::Client

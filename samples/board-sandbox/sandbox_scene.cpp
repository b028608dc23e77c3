/*
 * Lays out the board, a row of items, a sphere cast probe and a control panel with diagnostics,
 * and wires them to MergingTest. BuildSandboxScene adds that component early, because the controls
 * and texts made afterwards are tied to it. The toggles and action buttons hold it by reference,
 * so it has to live as long as the panel can be clicked. The coin effect is handed over as a
 * template and built when an item is sold.
 */
#include "./sandbox_scene.h"

#include "capsule_test.h"
#include "content/board/board_layout.h"
#include "content/board/board_scene.h"
#include "content/board/item_templates.h"
#include "content/models/item_models.h"
#include "content/models/materials.h"
#include "content/models/mesh_builder.h"
#include "content/theme/controls.h"
#include "gameplay/board/area_limit_bar_ui.h"
#include "gameplay/board/merge_effect_cam.h"
#include "gameplay/board/prop_grid.h"
#include "merging_test.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_tweens.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// The coins spread, then gather on their target and vanish.
constexpr const char* kCoinVertex = R"(
uniform vec4 _CoinTarget;
uniform float _Progress;
out vec4 tint;

void main() {
  tint = color;
  vec3 at = position * sqrt(4.0 * _Progress * (1.0 - _Progress)) + _CoinTarget.xyz * _Progress * _Progress;
  gl_Position = _ViewProjection * (_Model * vec4(at, 1.0));
})";

// The mesh and the shader are made once and shared, but each effect gets a material of its own:
// progress and target belong to a single sale, and two effects running together would otherwise
// overwrite each other's values.
void BuildCoinEffect(SceneObject& root) {
  using namespace Solids;
  static const MeshRef coins =
      Solid{Disc(0.36f, kOrange), Disc(0.28f, kGold)}.At(0.8f * kRight).Around(5).Build();
  static const auto shader = std::make_shared<Shader>(Shader{kCoinVertex, UnlitMaterial()->shader->fragment});
  const auto material = std::make_shared<Material>(
      Material{.shader = shader, .blend = Material::Blend::Alpha, .depthTest = false});
  root.Add<MeshRenderer>(coins, material).castsShadows = false;
  // Progress runs evenly because the shader does the shaping. At 0, 0.5 and 1 the spread factor is
  // 0, 1 and 0, while the target's share is 0, 0.25 and 1, so the coins open out on the way and
  // close up on the target.
  Tween(root, 1, [material](float t) { material->parameters["_Progress"] = t; }).SetEase(Ease::Linear);
}

// One line of items along the top of the tray, to judge the shader switches by. Answers one that tumbles.
SceneObject& AddTestObjects(SceneObject& playground) {
  SceneObject& grid = playground.CreateChild("TestObjects");
  grid.localPosition = {-4, 0, 6};
  grid.Add<PropGrid>().space = 2;
  for (const char* id : {"R2B1L1", "R2B1L2", "R2B1L3", "R2B1L4", "R2B1L5"}) {
    SceneObject& prop = grid.CreateChild(id);
    prop.Add<MeshRenderer>(ItemModel(id).mesh, LitMaterial());
    prop.Add<Collider>(HullShape{ItemModel(id).hull});
  }
  // Full turns end in the pose they began with, so restarting the loop shows no jump.
  TweenRotateBy(grid.Child(0), {360, 360, 0}, 12)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopType::Restart);
  return grid.Child(0);
}

void AddProbe(SceneObject& playground, Text& result) {
  SceneObject& object = playground.CreateChild("CapsuleTest");
  auto& probe = object.Add<CapsuleTest>();
  probe.collideText = result;
  probe.target1 = object.CreateChild("Target1");
  probe.target2 = object.CreateChild("Target2");
  // The targets are placed before their positions are read below. They lie 6 apart, and a height
  // of 0.6 leaves 0.1 under a sphere of radius 0.5. The volume is drawn this one time, so moving a
  // target later changes the cast but not the box.
  probe.target1->localPosition = {-3, 0.6f, -5};
  probe.target2->localPosition = {3, 0.6f, -5};
  probe.RenderVolume(probe.target1->Position(), probe.target2->Position(), CapsuleTest::kRadius);
}

// It starts on.
void AddToggle(SceneObject& panel, const std::string& label, float x, std::function<void(bool)> onChange) {
  AddText(panel, "Label", Place::At(Anchor::kTop, {x, -6}, {360, 56}), label, Line(44));
  Button& toggle = AddSwitch(panel, label, Place::At(Anchor::kTop, {x, -62}, kSwitchSize));
  // The lambda is mutable because it carries the switch's state. The first click turns on to
  // false, reports that and slides the knob to -75. Nothing is reported before a click, so
  // whatever the toggle drives has to start switched on by itself. The knob is taken as the
  // switch's child 2, which ties this to the order in which AddSwitch creates its children.
  toggle.onClick.Add([&knob = toggle.Object().Child(2).Rectangle(), onChange, on = true]() mutable {
    onChange(on = !on);
    TweenAnchoredPosition(knob, {on ? 75 : -75, 0}, 0.15f);
  });
}

void AddControls(SceneObject& panel, MergingTest& test) {
  AddToggle(panel, "All levels", -390, [&test](bool on) { test.spawnAllLevels = on; });
  AddToggle(panel, "Diffuse", 0, MergingTest::SetDiffuse);
  AddToggle(panel, "Shadow", 390, MergingTest::SetShadow);

  float x = -450;
  // Captures x by reference, so each call moves the next button on by 300. Four calls put them at
  // -450, -150, 150 and 450, and a width of 284 leaves gaps of 16.
  const auto addAction = [&](const std::string& label, Color color, std::function<void()> action) {
    AddButton(panel, label, Place::At(Anchor::kTop, {x, -208}, {284, kSmallestButton}),
              {.label = label, .color = color, .textSize = 52})
        .button.onClick.Add(std::move(action));
    x += 300;
  };
  addAction("Sell", kOrange, [&test] { test.SellSelectedItem(); });
  addAction("Clear", kRed, [&test] { test.mergeArea->clearItems(); });
  addAction("Disable", kBlue, [&test] { test.DisableBoxes(); });
  addAction("Refill", kGreen, [&test] { test.RefillBoxes(); });
}

// The label is aligned right and ends at x + 330, the value starts at x + 346, which keeps 16
// between them. The value starts empty and is returned for its owner to fill.
Text& AddReadout(SceneObject& well, const std::string& label, float x) {
  AddText(well, "Label", Place::At(Anchor::kTopLeft, {x, -10}, {330, 52}), label,
          Line(40, Anchor::kRight, kSoftInk));
  return AddText(well, label, Place::At(Anchor::kTopLeft, {x + 346, -10}, {130, 52}), "",
                 Line(40, Anchor::kLeft));
}

}  // namespace

void BuildSandboxScene(SceneObject& scene) {
  const BoardParts board = BuildBoard(scene);
  SceneObject& playground = board.mergeArea->Object();
  board.areaLimitBar->Object().SetActive(false);

  auto& test = scene.CreateChild("MergingTest").Add<MergingTest>();
  // MergingTest's Start reads the merge area and the items, so both have to be set before it runs.
  test.mergeArea = board.mergeArea;
  test.items = ItemList();
  test.mergeEffect = board.mergeEffect;
  test.anObject = AddTestObjects(playground);
  test.coinEffect = BuildCoinEffect;
  test.coinTarget = playground.CreateChild("CoinTarget");
  test.coinTarget->localPosition = {-5, 2, BoardLayout::kTrayHalfSize.y};
  // Boxes, their upper displays and their names are matched by index alone, so the three lists
  // must keep the same order.
  for (size_t i = 0; i < board.spawnBoxes.size(); ++i)
    test.boxes.push_back({board.spawnBoxes[i], board.spawnerUI[i], kSpawnerNames[i]});

  SceneObject& panel = AddImage(scene, "Controls", Place::Top(0, 640), {}, kPaper).Object();
  AddControls(panel, test);
  SceneObject& well = AddWell(panel, "Diagnostics", Place::Top(352, 276, 28));
  test.fpsText = AddReadout(well, "Frames a second", 20);
  AddProbe(playground, AddReadout(well, "Sphere cast hits", 520));
  for (int i = 0; i < 16; ++i) {
    // Fills row by row, in the order that ShowMatrix writes: entry 5 is column 1 of row 1 and
    // lands at (126, -112).
    const Vec2 offset(10 + 116 * (i % 4), -62 - 50 * (i / 4));
    test.matrixText.emplace_back(
        AddText(well, "Entry", Place::At(Anchor::kTopLeft, offset, {110, 50}), "", Line(40, Anchor::kRight)));
  }
  test.logText = AddText(well, "Log", Place::Fill({540, 10, 12, 0}), "", Paragraph(40, Anchor::kTopLeft));
}

}  // namespace Vorne::Client

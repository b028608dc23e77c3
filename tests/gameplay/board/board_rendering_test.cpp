/*
 * Checks what the board looks like on screen: camera framing after a change of window size,
 * shadows, the shadow map's lifetime and the layout of props. Each test builds its own
 * EngineHarness, and the tests about the board add it with AddBoard; only the shadow test asks for
 * a drawn engine, since it reads pixels from a screenshot.
 */
#include <gtest/gtest.h>

#include "content/board/board_scene.h"
#include "content/board/item_templates.h"
#include "gameplay/board/merge_effect_cam.h"
#include "gameplay/board/prop_grid.h"
#include "gameplay/board/shadow_caster.h"
#include "gameplay/board/spawn_box.h"
#include "platform/device/screen.h"
#include "platform/render/pipeline.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

BoardParts AddBoard(EngineHarness& harness) {
  BoardParts parts;
  World::Get().Scene().Instantiate([&](SceneObject& scene) { parts = BuildBoard(scene); });
  parts.mergeArea->setItemList(ItemList());
  // One frame has to run before the parts are used, so that the new components can set themselves
  // up.
  harness.Step();
  return parts;
}

TEST(BoardRendering, TheBoardKeepsItsDistanceFromTheTopWhenTheWindowChanges) {
  EngineHarness harness({.engine = {.undrawnSize = {1080, 2400}}});
  const BoardParts board = AddBoard(harness);
  EXPECT_NEAR(board.camera->orthographicSize, 13.33f, 0.01f);
  EXPECT_NEAR(board.mergeArea->container->Position().z, 7.33f, 0.01f);
  EXPECT_EQ(board.mergeEffect->Object().Get<Camera>()->target->width, 460);

  Screen::Get().FitTo({480, 960});
  harness.Step();
  // After the resize the crate's model and the box that takes its touches must still coincide, to
  // within 20 pixels.
  const Vec2 touchable = board.camera->WorldToScreenPoint(harness.Find("spawner_A")->Position());
  EXPECT_LT(glm::distance(touchable, board.spawnBoxes[0]->Object().Rectangle().ScreenRect().Center()), 20);
}

TEST(BoardRendering, ItemsCastTheirShadowsToTheLowerRight) {
  EngineHarness harness({.engine = EngineHarness::Drawn({240, 480})});
  const BoardParts board = AddBoard(harness);
  const auto brightnessAt = [&](Vec3 point) {
    const Vec2 pixel = board.camera->WorldToScreenPoint(board.mergeArea->container->TransformPoint(point)) *
                       Screen::Get().PixelScale();
    // Screen y counts upward and image rows downward, so in an image 480 high y = 0 is row 479.
    return int(harness.engine->Screenshot().At(int(pixel.x), 479 - int(pixel.y)).g);
  };
  const Vec3 lowerRight(1.2f, 0, -1.44f);
  // Both points are measured before the item exists: one should darken, the other is the control
  // that must not change.
  const int bare = brightnessAt(lowerRight), opposite = brightnessAt(-lowerRight);
  board.mergeArea->spawnItemInitial(board.mergeArea->getItemPrefByType("R2A2L5"), 4.f * kUp);
  EXPECT_LT(brightnessAt(lowerRight), bare - 25);
  EXPECT_EQ(brightnessAt(-lowerRight), opposite);

  // The next scene's models must not be lit by this one's sun.
  World::Get().Scene().DestroyChildren();
  EXPECT_TRUE(Pipeline::Get().globals.empty());
}

TEST(BoardRendering, TheShadowMapIsMadeAgainOnlyForANewSize) {
  EngineHarness harness;
  AddBoard(harness);
  auto& caster = *World::Get().FindByType<ShadowCaster>();
  // A reference to the camera's target, so it follows any replacement, while first keeps the
  // original for comparison.
  const RenderTextureRef& map = caster.Object().Get<Camera>()->target;
  const RenderTextureRef first = map;
  caster.SetEnabled(false);
  caster.SetEnabled(true);
  EXPECT_EQ(map, first);
  caster.DeleteRenderTexture();
  EXPECT_NE(map, first);
  // A size of 4 is raised to 16, the smallest width seen here.
  caster.targetSize = 4;
  caster.UpdateResources();
  EXPECT_EQ(map->width, 16);
}

TEST(BoardRendering, APropGridStepsItsRowsTowardThePlayer) {
  EngineHarness harness;
  SceneObject& grid = World::Get().Scene().CreateChild("Grid");
  for (int i = 0; i < 7; ++i) grid.CreateChild("Prop");
  grid.Add<PropGrid>().space = 2;
  harness.Step();
  // The seventh prop has wrapped into a new row: one space of 2 to the right and one toward the
  // player.
  EXPECT_EQ(grid.Child(6).localPosition, Vec3(2, 1, -2));
}

}  // namespace

}  // namespace Vorne::Testing

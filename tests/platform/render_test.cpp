/*
 * Draws small scenes and checks single pixels of the screenshot. The frame is 120x240 pixels and
 * At counts from the upper left, so (60, 120) is the middle. One test looks through a hole in a UI
 * image at what a camera draws, the other at a camera whose picture is kept in a texture. Both
 * paint flat colours, so a pixel tells what was drawn there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/theme/surfaces.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

constexpr Bitmap::Pixel kRedPixel{255, 0, 0, 255}, kBluePixel{0, 0, 255, 255};

MaterialRef FlatMaterial(Vec4 color) {
  // Only _Color, the material's own parameter, is declared here; position, _Model, _ViewProjection
  // and fragColor must be provided when the shader is built.
  const Shader shader{"void main() { gl_Position = _ViewProjection * _Model * vec4(position, 1.0); }",
                      "uniform vec4 _Color; void main() { fragColor = _Color; }"};
  return std::make_shared<Material>(Material{std::make_shared<Shader>(shader), {{"_Color", color}}});
}

TEST(Render, ACameraShowsItsLayersThroughTheHoleOfAnInvertedMask) {
  EngineHarness harness({.engine = EngineHarness::Drawn({120, 240})});
  SceneObject& scene = World::Get().Scene();
  SceneObject& eye = scene.CreateChild("Camera");
  eye.localPosition = {0, 10, 0};
  // Turned 90 degrees about x, the camera looks straight down.
  eye.localRotation = Euler({90, 0, 0});
  Camera& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.cullingMask = MaskOf(0);
  camera.background = {0, 0, 1, 1};

  // Covers +x, +z: the upper right quarter of the view.
  const auto quarter = std::make_shared<Mesh>(Mesh{{{{0, 0, 0}}, {{0, 0, 50}}, {{50, 0, 0}}}, {0, 1, 2}});
  const MaterialRef red = FlatMaterial({1, 0, 0, 1});
  scene.CreateChild("Seen").Add<MeshRenderer>(quarter, red);
  SceneObject& unseen = scene.CreateChild("Unseen");
  unseen.Add<MeshRenderer>(quarter, red);
  unseen.layer = 10;
  // Shifted to reach left of and below the middle, so that red would show there if its layer were
  // drawn.
  unseen.localPosition = {-10, 0, -10};

  SceneObject& hole = Client::AddRounded(scene, "Hole", Place::Center({800, 800}), kWhite).Object();
  hole.Add<Mask>();
  // Inverted, the mask hides the cover inside its parent's shape. At 1080 units to 120 pixels the
  // hole of 800 is about 89 pixels wide and runs from 76 to 164 down, so the pixel at y = 20 is
  // still green.
  Client::AddImage(hole, "Cover", Place::Center({9000, 9000}), {}, {0, 1, 0, 1}).invertsMask = true;

  const Bitmap frame = harness.engine->Screenshot();
  EXPECT_EQ(frame.At(80, 100), kRedPixel);
  EXPECT_EQ(frame.At(40, 100), kBluePixel);
  EXPECT_EQ(frame.At(80, 140), kBluePixel);
  EXPECT_EQ(frame.At(80, 20), (Bitmap::Pixel{0, 255, 0, 255}));
}

TEST(Render, AStillTextureIsRedrawnOnlyWhenSomethingMovesAndIsSmoothAtRest) {
  Engine::Def def = EngineHarness::Drawn({120, 240});
  def.forceMultisampling = false;
  EngineHarness harness({.engine = def});
  SceneObject& scene = World::Get().Scene();
  Camera& camera = scene.CreateChild("Camera").Add<Camera>();
  camera.orthographic = true;
  camera.background = {0, 0, 1, 1};
  camera.target =
      std::make_shared<RenderTexture>(RenderTexture{.width = 1080, .height = 2160, .still = true});
  Client::AddImage(scene, "Picture", Place::Fill(), TextureSprite(camera.target));

  // Its slanted edge crosses the middle of the view.
  const auto wedge = std::make_shared<Mesh>(Mesh{{{{-9, -7, 1}}, {{9, 7, 1}}, {{9, -70, 1}}}, {0, 1, 2}});
  const MaterialRef material = FlatMaterial({1, 0, 0, 1});
  SceneObject& object = scene.CreateChild("Wedge");
  object.Add<MeshRenderer>(wedge, material);

  // This frame draws the texture; the next one follows without any movement and so shows the
  // picture at rest.
  harness.engine->Screenshot();
  const Bitmap atRest = harness.engine->Screenshot();
  EXPECT_EQ(atRest.At(60, 160), kRedPixel);
  EXPECT_EQ(atRest.At(60, 80), kBluePixel);
  EXPECT_TRUE(std::ranges::any_of(atRest.pixels, [](Bitmap::Pixel p) { return p.r > 50 && p.b > 50; }));

  // A new colour moves nothing, so the texture keeps its red. The move after it brings a redraw,
  // which shows the new colour as well.
  material->parameters["_Color"] = Vec4(0, 1, 0, 1);
  EXPECT_EQ(harness.engine->Screenshot().At(60, 160), kRedPixel);
  object.localPosition.y = 4;
  EXPECT_EQ(harness.engine->Screenshot().At(60, 80), (Bitmap::Pixel{0, 255, 0, 255}));
}

}  // namespace

}  // namespace Vorne::Testing

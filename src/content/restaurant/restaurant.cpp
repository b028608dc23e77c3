/*
 * Builds the 3D side of the game as scene templates and registers them by path. BuildMainScene
 * sets up a sun camera that renders the shadow map, a picture camera, and an AreaBuilder object
 * whose Sunlight carries the one lit material. BuildArea turns a RoomDesign into a shell, a sky
 * and a row of switched-off steps. Switching a step on wakes its Furnishing, which builds the
 * pieces and finds that material through its parents, so an area has to hang below the Sunlight.
 */
#include "content/restaurant/restaurant.h"

#include "content/models/materials.h"
#include "content/restaurant/room.h"
#include "content/theme/theme.h"
#include "gameplay/areas/area_builder.h"
#include "platform/render/particle_burst.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"

namespace Vorne::Client {

using namespace Solids;

namespace {

constexpr float kCameraDistance = 30;
// The picture's middle lies this far above the middle of the floor.
constexpr float kCameraLift = 1.3f;
// Counted along the view direction from the middle of the floor; it must stay below
// kCameraDistance, as the far plane ends that far behind the focus.
constexpr float kSkyDistance = 14;
constexpr int kShadowMapSide = 1024;

// The material of the scene's lit meshes, which knows the scene's sun and its shadow map.
struct Sunlight final : Component {
  MaterialRef material;
};

// Looks the material up through the parents, so the object must already hang below the Sunlight
// when this is called.
MaterialRef SunlitMaterial(const SceneObject& object) { return object.GetInParent<Sunlight>()->material; }

// Builds a step's furniture when the step is switched on, and pops it in piece by piece.
class Furnishing final : public Component {
 public:
  explicit Furnishing(Pieces (*build)()) : build_(build) {}

 private:
  void Awake() override {
    constexpr float kPopSeconds = 0.4f, kSpreadSeconds = 0.5f, kLeadSeconds = 0.15f;
    const Pieces pieces = build_();
    float delay = kLeadSeconds;
    for (const Solid& solid : pieces) {
      const Solid::Bounds bounds = solid.GetBounds();
      SceneObject& piece = Object().CreateChild("Piece");
      // The origin goes to the middle of the piece's underside and the mesh is shifted back by as
      // much, so the piece grows up from where it stands and ends exactly where it was designed.
      piece.localPosition = {bounds.Center().x, bounds.min.y, bounds.Center().z};
      piece.localScale = Vec3(0);
      piece.Add<MeshRenderer>(solid.At(-piece.localPosition).Build(), SunlitMaterial(Object()));
      // This tween changes nothing and only waits out the delay. The height is copied because the
      // bounds end with this turn of the loop.
      Tween(piece, delay, [](float) {}).OnComplete([&piece, height = bounds.Size().y] {
        TweenScale(piece, 1, kPopSeconds).SetEase(Ease::OutBack);
        // The burst hangs on the step, not on the piece, which is still at scale zero here and
        // would shrink it.
        Sparkle(*piece.Parent(), piece.localPosition + kUp * height);
      });
      // Starts are spread over half a second however many pieces there are: five start at 0.15,
      // 0.25, 0.35, 0.45 and 0.55 s. With no pieces the loop, and so the division, is not reached.
      delay += kSpreadSeconds / float(pieces.size());
    }
  }

  static void Sparkle(SceneObject& parent, Vec3 position) {
    const auto build = [position](SceneObject& burst) {
      burst.localPosition = position;
      // The stars are drawn flat; the inner turn stands them up and the outer one faces them to
      // the camera.
      burst.localRotation = Euler(kRoomView) * Euler({-90, 0, 0});
      burst.Add<ParticleBurst>(
          ParticleBurst::Def{.meshes = {Patch(Star(4, 0.7f, 0.22f), Theme::kGold).Build(),
                                        Patch(Star(4, 0.5f, 0.16f), kWhite).Build()},
                             .material = UnlitMaterial(),
                             .count = 7,
                             .distance = {0.7f, 1.4f}});
    };
    parent.Instantiate(build, "Sparkles").DestroyAfter(1);
  }

  Pieces (*build_)();
};

template <std::derived_from<Area> Kind, RoomDesign (*Design)()>
void BuildArea(SceneObject& root) {
  // Built at the first use and shared by later copies of the same area; each pair of template
  // arguments has its own.
  static const MeshRef shell = Design().shell().Build();
  // Moved before it is turned, so that the turn also swings it round to lie straight behind the
  // room as the camera sees it.
  static const MeshRef sky = StoodUp(Design().sky()).At(kForward * kSkyDistance).Turned(kRoomView).Build();
  root.Add<Kind>();
  root.CreateChild("Shell").Add<MeshRenderer>(shell, SunlitMaterial(root));
  root.CreateChild("Sky").Add<MeshRenderer>(sky, UnlitMaterial()).castsShadows = false;
  for (const auto build : Design().steps) {
    SceneObject& step = root.CreateChild("Step");
    // Must come before the components are added, or Furnishing would wake and build its pieces at
    // once.
    step.SetActive(false);
    step.Add<AreaStep>();
    step.Add<Furnishing>(build);
  }
}

// Looks at `focus` from afar, without perspective.
Camera& AddDistantCamera(SceneObject& parent, std::string name, Quat rotation, Vec3 focus) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.localRotation = rotation;
  // Without perspective the distance doesn't change sizes, only what the clipping planes keep:
  // with the far plane at 60, up to 30 behind the focus.
  object.localPosition = focus - rotation * kForward * kCameraDistance;
  Camera& camera = object.Add<Camera>();
  camera.orthographic = true;
  camera.farPlane = 2 * kCameraDistance;
  return camera;
}

void BuildMainScene(SceneObject& root) {
  Camera& sun = AddDistantCamera(root, "Sun", LookRotation({0.68f, -0.7f, 0.46f}), {-2, 0, -3});
  sun.depth = -1;
  sun.orthographicSize = 11;
  sun.target = std::make_shared<RenderTexture>(RenderTexture{.width = kShadowMapSide,
                                                             .height = kShadowMapSide,
                                                             .format = RenderTexture::Format::Depth,
                                                             .followsScreen = false,
                                                             .still = true});
  const MaterialRef material = OwnLightMaterial(sun.Forward());
  // Worked out once, from the sun as set up above; moving or resizing the sun later would leave
  // the shadows on the old matrix.
  material->parameters["_ShadowMatrix"] = sun.Projection() * sun.WorldToCamera();
  material->parameters["_ShadowTex"] = sun.target;
  material->parameters["_ShadowBias"] = 0.001f;

  Camera& camera = AddDistantCamera(root, "Camera3d", Euler(kRoomView), Euler(kRoomView) * kUp * kCameraLift);
  camera.onlyForUi = true;
  camera.background = Color::Hex(0xBFE4F7);

  SceneObject& restaurant = root.CreateChild("AreaBuilder");
  restaurant.Add<Sunlight>().material = material;
  AreaBuilder& builder = restaurant.Add<AreaBuilder>();
  builder.camera3d = camera;
  builder.viewWidth = 9.6f;
}

}  // namespace

void RegisterRestaurant() {
  Resources& resources = Resources::Get();
  resources.Register<Template>("Scenes/MainScene", BuildMainScene);
  resources.Register<Template>("Areas/JapaneseRestaurantArea",
                               BuildArea<JapaneseRestaurantArea, JapaneseRestaurant>);
  resources.Register<Template>("Areas/CoffeeShopArea", BuildArea<CoffeeShopArea, CoffeeShop>);
  resources.Register<Template>("Popups/TaskPopup", BuildTaskPopup);
}

}  // namespace Vorne::Client

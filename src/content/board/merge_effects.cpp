/*
 * Builds the two visuals of a merge. For the twirl, a second camera films the effect layer and a
 * quad in the scene shows the picture twisted; the quad's renderer and MergeEffectCam hold the
 * same material instance, so progress set through one shows on the other. The burst is a separate
 * template that fills a given root with particles.
 */
#include "content/board/merge_effects.h"

#include "content/board/board_materials.h"
#include "content/models/materials.h"
#include "content/models/mesh_builder.h"
#include "content/theme/theme.h"
#include "gameplay/board/board_layers.h"
#include "gameplay/board/merge_effect_cam.h"
#include "platform/render/particle_burst.h"

namespace Vorne::Client {

namespace {

constexpr float kTwirlRadius = 3;
// Half the height of what the effect camera films; its width covers the twirl at every aspect.
constexpr float kFilmedHalfHeight = 7;

// The white star, at 0.55 of the size, gives the coloured one a bright core.
MeshRef Sparkle(int points, float innerRadius, Color color) {
  using namespace Solids;
  return Solid{Patch(Star(points, 1, innerRadius), color),
               Patch(Star(points, 0.55f, 0.55f * innerRadius), kWhite)}
      .Build();
}

}  // namespace

MergeEffectCam& AddMergeEffect(SceneObject& scene, float cameraHeight) {
  const MaterialRef material = TwirlMaterial();
  // The camera films 14 units of height and the quad covers 6 of them, so the share is 3 / 7,
  // about 0.43. Without it the picture would be shown at the wrong scale.
  material->parameters["_Span"] = kTwirlRadius / kFilmedHalfHeight;
  SceneObject& twirl = scene.CreateChild("Twirl");
  twirl.localScale = Vec3(kTwirlRadius);
  twirl.Add<MeshRenderer>(FlatQuad(), material).castsShadows = false;
  twirl.Add<TwirlEffect>();
  // Hidden until a merge needs it.
  twirl.SetActive(false);

  SceneObject& object = scene.CreateChild("MergeEffectCam");
  object.localPosition = kUp * cameraHeight;
  object.localRotation = Euler({90, 0, 0});
  auto& camera = object.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kFilmedHalfHeight;
  camera.cullingMask = MaskOf(kMergeEffectLayer);
  camera.depth = -1;
  auto& effect = object.Add<MergeEffectCam>();
  effect.mergeMat = material;
  effect.twirlObject = twirl;
  return effect;
}

void BuildMergeBurst(SceneObject& root) {
  using namespace Theme;
  // Meshes are built on the first burst and shared by later ones.
  static const std::vector<MeshRef> puffs{Solids::Disc(1, kWhite).Build(), Solids::Disc(1, kPaper).Build()};
  static const std::vector<MeshRef> sparkles{Sparkle(5, 0.5f, kGold), Sparkle(4, 0.3f, kPaper),
                                             Sparkle(5, 0.5f, kOrange), Sparkle(4, 0.3f, kPink)};
  const MaterialRef material = UnlitMaterial(Material::Blend::Alpha);
  material->order = 2;
  root.Add<MergeNow>();
  root.Add<ParticleBurst>(ParticleBurst::Def{.meshes = puffs,
                                             .material = material,
                                             .distance = {1.3f, 1.5f},
                                             .size = {0.14f, 0.24f},
                                             .seconds = {0.26f, 0.32f}});
  // Sparkles last at least 0.45 s and puffs at most 0.32 s, so the sparkles fly on, and farther
  // out, after the puffs are gone.
  root.Add<ParticleBurst>(ParticleBurst::Def{.meshes = sparkles,
                                             .material = material,
                                             .distance = {1.5f, 2.6f},
                                             .size = {0.3f, 0.5f},
                                             .seconds = {0.45f, 0.75f}});
}

}  // namespace Vorne::Client

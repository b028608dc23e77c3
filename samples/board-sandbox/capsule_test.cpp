/*
 * Casts a sphere from one target to the other on each update and writes the outcome as text; on
 * request it also draws the swept path as a box.
 */
#include "./capsule_test.h"

#include "content/models/materials.h"
#include "content/models/mesh_builder.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"

namespace Vorne::Client {

void CapsuleTest::Update() {
  const Vec3 from = target1->Position(), way = target2->Position() - from;
  const bool hit = !Physics::Get().SphereCastAll({from, Normalized(way)}, kRadius, glm::length(way)).empty();
  collideText->SetText(hit ? "true" : "false");
}

void CapsuleTest::RenderVolume(Vec3 from, Vec3 to, float radius) {
  if (!shape) {
    shape = Object().CreateChild("Volume");
    const MeshRef box = Solids::Box(Vec3(1), Color::Hex(0x2FA8C9, 0.25f)).Build();
    shape->Add<MeshRenderer>(box, UnlitMaterial(Material::Blend::Alpha)).castsShadows = false;
  }
  // The unit box is stretched along its z axis, which LookRotation turns towards the second point:
  // radius 0.5 and points 6 apart give 1 by 1 by 6.
  shape->localScale = {2 * radius, 2 * radius, glm::distance(from, to)};
  shape->SetPosition((from + to) / 2.f);
  shape->SetRotation(LookRotation(to - from));
}

}  // namespace Vorne::Client

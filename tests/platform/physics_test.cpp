/*
 * Lets physics run for some seconds and checks where bodies end up, or casts into a scene and
 * checks what is hit. The scenes are built with AddSolid, which makes a fixed collider, and
 * AddCube, which adds a rigid body to one. The harness must exist before either is called, since
 * both reach for the global world. The expected positions rest on a default box with sides of 1.
 */
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/engine_harness.h"

namespace Vorne::Testing {

namespace {

SceneObject& AddSolid(Vec3 position, Shape shape) {
  SceneObject& object = World::Get().Scene().CreateChild("Solid");
  object.localPosition = position;
  object.Add<Collider>(std::move(shape));
  return object;
}

RigidBody& AddCube(Vec3 position) {
  RigidBody& body = AddSolid(position, BoxShape{}).Add<RigidBody>();
  body.drag = 1;
  return body;
}

TEST(Physics, BodiesStayInsideTheirWallsAfterAnExplosionAndComeToRest) {
  EngineHarness harness;
  // Six boxes with sides of 10, centred 8 from the origin, leave a room whose inner faces lie at 8
  // - 5 = 3.
  for (const Vec3 axis : {kRight, kUp, kForward})
    for (const float side : {-1.f, 1.f}) AddSolid(axis * side * 8.f, BoxShape{Vec3(10)});
  std::vector<RigidBody*> bodies;
  for (const float x : {-1.2f, 1.2f})
    for (const float z : {-1.2f, 1.2f}) bodies.push_back(&AddCube({x, -2, z}));
  harness.Wait(1);
  // The walls overlap the sphere too but have no body, hence the null check.
  for (Collider* collider : Physics::Get().OverlapSphere({0, -3, 0}, 4))
    if (auto* body = collider->Object().Get<RigidBody>()) body->AddExplosionImpulse(60, {0, -3, 0}, 4);
  for (const RigidBody* body : bodies) EXPECT_GT(glm::length(body->velocity), 20);
  harness.Wait(8);
  for (const RigidBody* body : bodies) {
    const Vec3 at = glm::abs(body->Object().Position());
    // A cube resting against a wall has its centre at 3 - 0.5 = 2.5; the other 0.1 is tolerance.
    EXPECT_LT(std::max({at.x, at.y, at.z}), 2.6f);
    EXPECT_TRUE(body->IsSleeping());
  }
}

TEST(Physics, ASleepingBodyFallsWhenItsSupportIsTakenAway) {
  EngineHarness harness;
  AddSolid({0, -5, 0}, BoxShape{Vec3(10)});
  RigidBody &lower = AddCube({0, 0.5f, 0}), &upper = AddCube({0, 1.5f, 0});
  harness.Wait(3);
  ASSERT_TRUE(upper.IsSleeping());
  // Kinematic, the lower cube does not fall from the y of 2 it is given. The upper one must wake
  // though nothing touches it, and drop from 1.5 to 0.5, onto the floor whose top is at 0.
  lower.isKinematic = true;
  lower.Object().localPosition = {3, 2, 0};
  harness.Wait(2);
  EXPECT_NEAR(upper.Object().Position().y, 0.5f, 0.05f);
  EXPECT_EQ(lower.Object().Position().y, 2);
}

TEST(Physics, CastsReturnEveryHitOnTheirLayersNearestFirst) {
  EngineHarness harness;
  SceneObject &low = AddSolid({0, 1, 0}, SphereShape{}), &high = AddSolid({0, 3, 0}, SphereShape{}),
              &aside = AddSolid({1, 5, 0}, SphereShape{});
  low.layer = 8;
  const Ray down{{0, 5, 0}, -kUp};
  const auto objects = [](const std::vector<RaycastHit>& hits) {
    std::vector<SceneObject*> found;
    for (const RaycastHit& hit : hits) found.push_back(&hit.collider->Object());
    return found;
  };
  EXPECT_EQ(objects(Physics::Get().RaycastAll(down, 10)), (std::vector{&high, &low}));
  EXPECT_EQ(objects(Physics::Get().RaycastAll(down, 10, MaskOf(8))), std::vector{&low});
  // The third sphere is level with the ray's origin and 1 to its side: the bare ray misses it, but
  // a cast sphere of radius 0.7 reaches it, and before the others.
  EXPECT_EQ(objects(Physics::Get().SphereCastAll(down, 0.7f, 10)), (std::vector{&aside, &high, &low}));
}

}  // namespace

}  // namespace Vorne::Testing

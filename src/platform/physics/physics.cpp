/*
 * Drives a Bullet world from the scene's colliders and rigid bodies. Each step is a round trip:
 * Push copies what game code changed into Bullet, Bullet steps, and Pull copies the moving bodies
 * back. Every Collider::Body remembers the values last exchanged, which is how Push tells a change
 * by game code from the simulation's own. Queries also Push first, then gather their hits in a
 * HitList that filters, merges and sorts them.
 */
#include "platform/physics/physics.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace Vorne {

namespace {

constexpr float kGravity = 9.81f;
// At 1/60 s a step, one frame simulates at most 0.05 s.
constexpr int kMostStepsPerFrame = 3;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform Pose(Vec3 position, Quat q = kNoRotation) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}
// Null for an object that OnEnable did not set up, such as the probe of an overlap test.
Collider* ColliderOf(const btCollisionObject* object) {
  return static_cast<Collider*>(object->getUserPointer());
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  if (const auto* sphere = std::get_if<SphereShape>(&shape))
    return std::make_unique<btSphereShape>(sphere->radius);
  // Bullet takes half extents: a size of 2 becomes 1 to each side of the origin.
  if (const auto* box = std::get_if<BoxShape>(&shape))
    return std::make_unique<btBoxShape>(ToBullet(box->size / 2.f));
  // There must be at least one point, as the first is dereferenced.
  const auto& points = std::get<HullShape>(shape).points;
  btConvexHullShape exact(&points[0].x, int(points.size()), sizeof(Vec3));
  // Bullet's default margin would otherwise be built into the thinned hull and swell it.
  exact.setMargin(0);
  btShapeHull thinned(&exact);
  thinned.buildHull(0);
  // Copies the vertices, so the two temporary hulls may go.
  return std::make_unique<btConvexHullShape>(&thinned.getVertexPointer()->x(), thinned.numVertices());
}

// One hit per collider, its nearest.
struct HitList {
  LayerMask mask;
  std::vector<RaycastHit> hits = {};

  void Add(const btCollisionObject* object, float distance) {
    Collider* collider = ColliderOf(object);
    // Drops objects without a collider, which is how the probe of an overlap test is kept out, and
    // layers outside the mask.
    if (!collider || !(mask & MaskOf(collider->Object().layer))) return;
    const auto known = std::find_if(hits.begin(), hits.end(),
                                    [&](const RaycastHit& hit) { return hit.collider == collider; });
    if (known == hits.end())
      hits.push_back({collider, distance});
    else
      known->distance = std::min(known->distance, distance);
  }

  std::vector<RaycastHit> Sorted() {
    const auto key = [](const RaycastHit& hit) {
      // The instance id settles equal distances, so that the order does not hang on Bullet's.
      return std::pair(hit.distance, hit.collider->Object().InstanceId());
    };
    std::sort(hits.begin(), hits.end(),
              [&](const RaycastHit& a, const RaycastHit& b) { return key(a) < key(b); });
    // Gives the hits away, so a list is good for one call.
    return std::move(hits);
  }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(HitList& hitList, float sweepLength) : list(hitList), length(sweepLength) {}
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    // Bullet reports the fraction of the path: 0.25 of a sweep of 8 is a distance of 2. The
    // closest fraction is not lowered here, so farther colliders are still reported.
    list.Add(result.m_hitCollisionObject, result.m_hitFraction * length);
    return 1;
  }
  HitList& list;
  float length;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  explicit OverlapCallback(HitList& hitList) : list(hitList) {}
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are merely close, with a positive distance. The probe may be
    // either side, so both are offered and Add drops the probe.
    if (point.getDistance() <= 0)
      for (const auto* side : {a, b}) list.Add(side->getCollisionObject(), 0);
    return 0;
  }
  HitList& list;
};

}  // namespace

// The world points to the members above it, so it has to be declared last, to be built last and
// destroyed first.
struct Physics::Simulation {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  void Overlap(Vec3 center, float radius, HitList& list) {
    btSphereShape sphere(radius);
    // Never joins the world; it lives for this one test.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose(center));
    OverlapCallback callback(list);
    world.contactTest(&probe, callback);
  }
};

// The shape is declared before the rigid body that points to it, and so outlives it.
struct Collider::Body {
  explicit Body(std::unique_ptr<btCollisionShape> ownShape)
      : shape(std::move(ownShape)), rigid(0, nullptr, shape.get()) {}

  std::unique_ptr<btCollisionShape> shape;
  btRigidBody rigid;
  // What the simulation last knew, to tell what game code has changed since.
  Vec3 position{0}, velocity{0}, angularVelocity{0};
  Quat rotation = kNoRotation;
  // No real mass is negative, so the first Push always sees a difference and Rejoin puts the body
  // into the world.
  float mass = -1;
  // Null unless the simulation moves it.
  Handle<RigidBody> dynamics;

  void Place(Vec3 newPosition, Quat newRotation) {
    // Bullet gets a unit rotation, while the stored one stays exactly as given. Storing the
    // normalized one could differ from the object's in the last bits, and Push would take that for
    // a move every time.
    rigid.setCenterOfMassTransform(Pose(position = newPosition, glm::normalize(rotation = newRotation)));
  }

  // A body joins the world anew whenever it changes between still and moving.
  void Rejoin(btDiscreteDynamicsWorld& world, float newMass) {
    // Bullet chooses a body's collision group when it is added, by whether it is static, so it
    // must be out of the world while its mass changes. Mass 0 means static.
    if (rigid.isInWorld()) Leave(world);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(mass = newMass, inertia);
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    world.addRigidBody(&rigid);
    rigid.forceActivationState(mass > 0 ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setDeactivationTime(0);
  }

  // Whatever rested on it must fall, and Bullet does not wake it.
  void WakeNeighbours(btDiscreteDynamicsWorld& world) const {
    const btOverlappingPairCache& cache = *world.getPairCache();
    for (int i = 0; i < cache.getNumOverlappingPairs(); ++i) {
      const btBroadphasePair& pair = cache.getOverlappingPairArrayPtr()[i];
      const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
      const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
      // Picks the other body of each pair this one is in. Without its force flag, activate()
      // leaves static bodies as they are.
      if (a == &rigid || b == &rigid) (a == &rigid ? b : a)->activate();
    }
  }

  void Leave(btDiscreteDynamicsWorld& world) {
    // Must come first, since removing the body also removes its pairs from the cache.
    WakeNeighbours(world);
    world.removeRigidBody(&rigid);
  }
};

Collider::Collider(Shape shape) : shape_(std::move(shape)) {}
Collider::~Collider() = default;

// The body joins the world only at the next Push, which by then knows its place and its mass.
void Collider::OnEnable() {
  body_ = std::make_unique<Body>(MakeShape(shape_));
  body_->rigid.setUserPointer(this);
  // Below 0.25 units and 0.5 radians per second a body counts as resting; after gDeactivationTime
  // of that it may fall asleep.
  body_->rigid.setSleepingThresholds(0.25f, 0.5f);
  Physics::Get().colliders_.push_back(this);
}

void Collider::OnDisable() {
  Physics& physics = Physics::Get();
  // A collider disabled before any Push has never been in the world.
  if (body_->rigid.isInWorld()) body_->Leave(physics.simulation_->world);
  std::erase(physics.colliders_, this);
  body_.reset();
}

void RigidBody::AddExplosionImpulse(float force, Vec3 center, float radius) {
  const Vec3 offset = Object().Position() - center;
  if (!isKinematic)
    velocity += Normalized(offset) * (force * Clamp01(1 - glm::length(offset) / radius) / mass);
}

void RigidBody::WakeUp() {
  if (const auto* collider = Object().Get<Collider>(); collider && collider->body_)
    collider->body_->rigid.activate();
}

bool RigidBody::IsSleeping() const {
  const auto* collider = Object().Get<Collider>();
  return collider && collider->body_ && !collider->body_->rigid.isActive();
}

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {
  simulation_->world.setGravity({0, -kGravity, 0});
  // Spares resting bodies the update of their bounding boxes, so Push has to update the box of
  // anything that was moved.
  simulation_->world.setForceUpdateAllAabbs(false);
  // Overlaps are always undone by moving bodies apart, never by throwing them apart.
  simulation_->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  // A global of Bullet's, not a setting of this world.
  gDeactivationTime = 0.75f;
}

Physics::~Physics() = default;

void Physics::Push() {
  btDiscreteDynamicsWorld& world = simulation_->world;
  for (Collider* collider : colliders_) {
    Collider::Body& body = *collider->body_;
    const SceneObject& object = collider->Object();
    RigidBody* dynamics = object.Get<RigidBody>();
    // A kinematic body enters Bullet as a static one, with mass 0 and no velocity, and Pull skips
    // it.
    if (dynamics && dynamics->isKinematic) {
      dynamics->velocity = dynamics->angularVelocity = Vec3(0);
      dynamics = nullptr;
    }
    body.dynamics = dynamics;

    const bool moved = object.Position() != body.position || object.Rotation() != body.rotation;
    // Place comes before Rejoin, so that a new body enters the world where its object is.
    if (moved) body.Place(object.Position(), object.Rotation());
    if (const float mass = dynamics ? dynamics->mass : 0; mass != body.mass) body.Rejoin(world, mass);
    if (moved) {
      // Queries follow a Push without a step in between, so the box must be right already.
      world.updateSingleAabb(&body.rigid);
      body.rigid.activate();
      // What leaned on the old place may now have to fall. Nothing rests on a trigger.
      if (!collider->isTrigger) body.WakeNeighbours(world);
    }

    const Vec3 velocity = dynamics ? dynamics->velocity : Vec3(0),
               spin = dynamics ? dynamics->angularVelocity : Vec3(0);
    // A sleeping body would ignore its new velocity.
    if (velocity != body.velocity) body.rigid.activate();
    body.rigid.setLinearVelocity(ToBullet(body.velocity = velocity));
    body.rigid.setAngularVelocity(ToBullet(body.angularVelocity = spin));
    body.rigid.setFriction(collider->friction);
    body.rigid.setRestitution(collider->bounciness);
    // Cleared and set anew each time, so that isTrigger can change while the collider is enabled.
    const int flags = body.rigid.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.rigid.setCollisionFlags(flags |
                                 (collider->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  }
}

void Physics::Pull() {
  for (Collider* collider : colliders_) {
    Collider::Body& body = *collider->body_;
    if (!body.dynamics) continue;
    RigidBody& dynamics = *body.dynamics;
    // Dividing, unlike subtracting a share, never reverses the motion however strong the drag: a
    // drag of 6 gives v / 1.1, one of 600 gives v / 11. The damped value reaches Bullet with the
    // next Push.
    dynamics.velocity = body.velocity =
        FromBullet(body.rigid.getLinearVelocity()) / (1 + dynamics.drag * kStepSeconds);
    dynamics.angularVelocity = body.angularVelocity =
        FromBullet(body.rigid.getAngularVelocity()) / (1 + dynamics.angularDrag * kStepSeconds);
    // A sleeping body has not moved, so its object is left untouched.
    if (!body.rigid.isActive()) continue;
    SceneObject& object = collider->Object();
    const btQuaternion rotation = body.rigid.getOrientation();
    object.SetPosition(FromBullet(body.rigid.getCenterOfMassPosition()));
    // Quat takes w first, Bullet's quaternion takes it last.
    object.SetRotation(Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
    // Read back from the object, so that rounding in its setters does not look like a move to the
    // next Push.
    body.position = object.Position();
    body.rotation = object.Rotation();
  }
}

void Physics::Advance(float seconds) {
  // Rounding to the nearest step keeps a 60 Hz display at exactly one step a frame despite its jitter.
  owedSeconds_ = std::min(owedSeconds_ + seconds, kMostStepsPerFrame * kStepSeconds);
  // The debt may go below zero: a frame of 0.016 s runs one step and leaves about -0.0007, one of
  // 0.0175 s runs one and leaves about 0.0008. A frame of 0.1 s is cut to 0.05 and runs three.
  for (; owedSeconds_ > kStepSeconds / 2; owedSeconds_ -= kStepSeconds) {
    // The time is still paid off, so that the first collider to appear does not meet a backlog.
    if (colliders_.empty()) continue;
    Push();
    // With 0 substeps Bullet takes exactly one step of this length and keeps no time account of
    // its own.
    simulation_->world.stepSimulation(kStepSeconds, 0);
    Pull();
  }
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask mask) {
  Push();
  btCollisionWorld::AllHitsRayResultCallback callback(ToBullet(ray.origin),
                                                      ToBullet(ray.origin + ray.direction * length));
  simulation_->world.rayTest(callback.m_rayFromWorld, callback.m_rayToWorld, callback);
  HitList list{mask};
  for (int i = 0; i < callback.m_collisionObjects.size(); ++i)
    list.Add(callback.m_collisionObjects[i], callback.m_hitFractions[i] * length);
  return list.Sorted();
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float length, LayerMask mask) {
  Push();
  HitList list{mask};
  // HitList keeps the nearest hit, so what overlaps at the start stays at 0 even if the sweep
  // reports it again.
  simulation_->Overlap(ray.origin, radius, list);
  const btSphereShape sphere(radius);
  SweepCallback callback(list, length);
  // A sweep this short has practically no path, and the overlap test has answered already.
  if (length > 1e-4f)
    simulation_->world.convexSweepTest(&sphere, Pose(ray.origin), Pose(ray.origin + ray.direction * length),
                                       callback);
  return list.Sorted();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  Push();
  HitList list{mask};
  simulation_->Overlap(center, radius, list);
  std::vector<Collider*> colliders;
  // All distances are 0 here, so the order is that of the instance ids.
  for (const RaycastHit& hit : list.Sorted()) colliders.push_back(hit.collider);
  return colliders;
}

}  // namespace Vorne

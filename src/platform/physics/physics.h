#pragma once

#include <memory>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/scene/scene_object.h"

namespace Vorne {

class Collider;

struct RaycastHit {
  Collider* collider;
  float distance;
};

// Rigid bodies at a fixed 1/60 s. Queries see objects where they are now and answer nearest first.
class Physics final : public Ambient<Physics> {
 public:
  static constexpr float kStepSeconds = 1.f / 60;
  static constexpr LayerMask kDefaultRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

  Physics();
  ~Physics();

  void Advance(float seconds);

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask mask = kDefaultRaycastLayers);
  // What the sphere overlaps at its start is hit at distance 0.
  std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length,
                                        LayerMask mask = kDefaultRaycastLayers);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

 private:
  friend class Collider;
  struct Simulation;

  // Brings what game code changed into the simulation.
  void Push();
  void Pull();

  std::unique_ptr<Simulation> simulation_;
  std::vector<Collider*> colliders_;
  float owedSeconds_ = 0;
};

}  // namespace Vorne

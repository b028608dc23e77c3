#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Vorne {

// Lets physics move an object that has a Collider. The fields may be changed at any time.
class RigidBody final : public Component {
 public:
  float mass = 1;
  // Each step does v *= 1 / (1 + drag * dt).
  float drag = 0, angularDrag = 0.05f;
  // Moved by code alone; it pushes other bodies and nothing pushes it.
  bool isKinematic = false;
  Vec3 velocity{0};
  // Radians per second.
  Vec3 angularVelocity{0};

  // The impulse points away from the centre and falls linearly to zero at the radius.
  void AddExplosionImpulse(float force, Vec3 center, float radius);
  void WakeUp();
  bool IsSleeping() const;
};

}  // namespace Vorne

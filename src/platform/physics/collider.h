#pragma once

#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Vorne {

struct SphereShape {
  float radius = 0.5f;
};
struct BoxShape {
  Vec3 size{1};
};
// The convex hull of some points; a whole model's vertices will do, as it is thinned out.
struct HullShape {
  std::vector<Vec3> points;
};
using Shape = std::variant<SphereShape, BoxShape, HullShape>;

// Gives its object a solid shape around its origin, whatever the object's scale. It stands still unless the
// object also has a RigidBody. Moving the object moves it.
class Collider final : public Component {
 public:
  explicit Collider(Shape shape);
  ~Collider() override;

  float friction = 0.6f;
  float bounciness = 0;
  // A trigger is found by queries but touches nothing.
  bool isTrigger = false;

 private:
  friend class Physics;
  friend class RigidBody;
  struct Body;

  void OnEnable() override;
  void OnDisable() override;

  Shape shape_;
  // Only while enabled.
  std::unique_ptr<Body> body_;
};

}  // namespace Vorne

#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Vorne {

// Throws copies of small meshes outward in its object's xz plane. They slow down, spin and shrink away.
class ParticleBurst final : public Component {
 public:
  struct Def {
    // The particles take these in turn.
    std::vector<MeshRef> meshes;
    MaterialRef material;
    int count = 12;
    // Each particle draws its own value between x and y.
    Vec2 distance{1, 2}, size{0.2f, 0.4f}, seconds{0.4f, 0.7f};
    float spinDegrees = 180;
  };

  explicit ParticleBurst(Def def) : def_(std::move(def)) {}

 private:
  void Awake() override;

  Def def_;
};

}  // namespace Vorne

#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace Vorne {

// Triangles face the side from which they run clockwise: the side that cross(b - a, c - a) points to.
struct Mesh {
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Color color = kWhite;
    Vec2 uv{0};
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Shared meshes never change, so each is uploaded once.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace Vorne

/*
 * Finds the nearest hit by carrying the ray into each mesh's own space and testing its triangles
 * one by one, keeping the smallest distance.
 */
#include "platform/render/mesh_raycast.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include <cmath>

#include "platform/render/mesh_renderer.h"

namespace Vorne {

float DistanceToMeshes(const SceneObject& object, const Ray& ray) {
  float nearest = INFINITY;
  for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
    const SceneObject& part = renderer->Object();
    if (part.layer != object.layer) continue;
    // The direction keeps the part's scale, so that distances stay in world units.
    const Vec3 origin = part.InverseTransformPoint(ray.origin);
    // For a part scaled by 2, a unit direction becomes 0.5 long. A hit 4 world units away is 2
    // local units away, and 2 / 0.5 is 4 again.
    const Vec3 direction = part.InverseTransformPoint(ray.origin + ray.direction) - origin;
    const Mesh& mesh = *renderer->mesh;
    const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    // Three indices make a triangle, so their count must be a multiple of three.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      Vec2 within;
      float distance = 0;
      if (glm::intersectRayTriangle(origin, direction, corner(i), corner(i + 1), corner(i + 2), within,
                                    distance) &&
          distance >= 0)
        nearest = glm::min(nearest, distance);
    }
  }
  // Stays infinite when no triangle was hit.
  return nearest;
}

}  // namespace Vorne

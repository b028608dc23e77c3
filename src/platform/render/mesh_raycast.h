#pragma once

#include "platform/scene/scene_object.h"

namespace Vorne {

// How far along the ray it first meets a mesh on or beneath the object, on the object's layer. Infinite for a
// miss. It tries every triangle, so it suits a tap rather than every frame.
float DistanceToMeshes(const SceneObject& object, const Ray& ray);

}  // namespace Vorne

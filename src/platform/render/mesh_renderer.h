#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace Vorne {

// Shows a mesh to the cameras that see its object's layer.
struct MeshRenderer final : Component {
  MeshRenderer(MeshRef shownMesh, MaterialRef shownMaterial)
      : mesh(std::move(shownMesh)), material(std::move(shownMaterial)) {}

  MeshRef mesh;
  MaterialRef material;
  // Whether cameras with a depth target draw it.
  bool castsShadows = true;
};

}  // namespace Vorne

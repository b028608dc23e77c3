#pragma once

// The board's own shaders. They cover most of the screen, so each does little per pixel.

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Vorne::Client {

// Vertex-coloured wood under the shadow map. A vertex's uv is its place in the log, whose rings circle (0,
// 0).
MaterialRef WoodMaterial();
// Glazed tiles, darkened by the tray. Its mesh lies in board space.
MaterialRef CounterMaterial();
// A soft patch on the floor beneath its object, shaped like an ellipsoid of the object's scale.
MaterialRef ContactShadowMaterial();
// Twists the middle of "_MainTex" into a point as "_Progress" goes to 1. A new instance each time.
MaterialRef TwirlMaterial();

// Lies flat and faces up; x, z and uv run from -1 to 1.
MeshRef FlatQuad();

}  // namespace Vorne::Client

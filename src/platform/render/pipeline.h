#pragma once

#include "platform/core/ambient.h"
#include "platform/core/event.h"
#include "platform/render/material.h"

namespace Vorne {

struct Camera;

// What game code shares with the renderer. It also exists while nothing is drawn.
struct Pipeline final : Ambient<Pipeline> {
  ShaderParameters globals;
  Event<const Camera&> endCameraRendering;
};

}  // namespace Vorne

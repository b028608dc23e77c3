#pragma once

#include "platform/render/material.h"

namespace Vorne::Client {

// Shows vertex colours in a bright, warm light from the upper left of a camera that looks straight down; a
// surface that faces up keeps its colour. It takes soft shadows and the light's direction from the global
// "_ShadowMatrix", "_ShadowTex", "_ShadowBias" and "_LightDir" once they are set. One instance serves all.
// A global "_IsDiffuse" or "_IsShadow" of 1 switches the shading or the shadows off.
MaterialRef LitMaterial();

// The same look under a light of its own that shines along `lightDirection`. It takes no shadows until it is
// given the three shadow parameters.
MaterialRef OwnLightMaterial(Vec3 lightDirection);

// Shows vertex colours as they are. A new instance each time.
MaterialRef UnlitMaterial(Material::Blend blend = Material::Blend::Opaque);

}  // namespace Vorne::Client

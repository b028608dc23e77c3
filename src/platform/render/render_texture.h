#pragma once

#include <memory>

#include "platform/core/math.h"

namespace Vorne {

// A picture that a camera draws into.
struct RenderTexture {
  enum class Format { Color, ColorWithDepth, Depth };

  int width = 0, height = 0;
  // A Depth texture is read through a sampler2DShadow.
  Format format = Format::Color;
  // The size is in screen pixels, and the real one follows the window's resolution.
  bool followsScreen = true;
  // For a picture that seldom changes: it is drawn anew only when its camera sees other meshes or sees them
  // moved (a material's parameters are not watched), and at rest its edges are smooth on any rasteriser.
  bool still = false;
};

using RenderTextureRef = std::shared_ptr<const RenderTexture>;

}  // namespace Vorne

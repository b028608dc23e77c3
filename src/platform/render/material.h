#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/render/render_texture.h"

namespace Vorne {

// GLSL ES 3.00 without its version line. The vertex stage is given `position`, `normal`, `color` and `uv`,
// and the uniforms `_Model` and `_ViewProjection`; the fragment stage writes `fragColor`, premultiplied.
// Any other uniform is looked up by name in the material, then among the global parameters.
struct Shader {
  std::string vertex, fragment;
};

using ShaderParameters = std::map<std::string, std::variant<float, Vec4, Mat4, RenderTextureRef>>;

struct Material {
  enum class Blend { Opaque, Alpha };

  std::shared_ptr<const Shader> shader;
  ShaderParameters parameters = {};
  // Blended materials are drawn after the opaque ones and write no depth.
  Blend blend = Blend::Opaque;
  // Within each of those two passes lower orders come first, then hierarchy order.
  int order = 0;
  bool depthTest = true;
  bool doubleSided = false;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace Vorne

/*
 * Holds the shaders and makes the materials that draw vertex-coloured models. The lit vertex stage
 * splits the colour into a shaded and a sunlit part, and the fragment stage scales the second by
 * the shadow lookup. The sun term is divided so that a surface facing straight up gets exactly 1.
 * A shadow matrix that yields w = 0 sends the lookup point to -1, outside the map, which counts as
 * lit; _IsShadow = 1 takes the same path.
 */
#include "content/models/materials.h"

namespace Vorne::Client {

namespace {

// Light is worked out per vertex; only the highlight and the shadow cost anything per pixel.
constexpr const char* kLitVertex = R"(
uniform mat4 _ShadowMatrix;
uniform float _ShadowBias, _IsDiffuse, _IsShadow;
uniform vec4 _LightDir;
out vec3 shaded, sunlit, offHighlight, shadowPoint;

void main() {
  vec4 world = _Model * vec4(position, 1.0);
  vec3 n = normalize(mat3(_Model) * normal);
  vec3 toLight = normalize(_LightDir.xyz == vec3(0.0) ? vec3(-0.4, 0.85, 0.4) : -_LightDir.xyz);
  vec3 toEye = -normalize(vec3(_ViewProjection[0][2], _ViewProjection[1][2], _ViewProjection[2][2]));

  // Surfaces darken toward their own hue as they turn from the eye, which sets things off from each other.
  float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
  vec3 base = color.rgb * mix(vec3(1.0), color.rgb * 0.8, 0.55 * grazing * grazing * grazing);
  vec3 shade = base * vec3(0.76, 0.67, 0.66);
  float sun = clamp((dot(n, toLight) + 0.15) / (toLight.y + 0.15), 0.0, 1.15);
  sun = mix(sun, 1.0, _IsDiffuse);
  shaded = shade;
  sunlit = (base - shade) * sun;
  offHighlight = (n - normalize(toLight + 0.6 * toEye)) * 3.3;

  // Looked up a little off the surface, so that it does not shadow itself.
  vec4 seen = _ShadowMatrix * (world + vec4(n * 0.06, 0.0)) * (1.0 - _IsShadow);
  shadowPoint = seen.w == 0.0 ? vec3(-1.0) : seen.xyz / seen.w * 0.5 + 0.5 - vec3(0.0, 0.0, _ShadowBias);
  gl_Position = _ViewProjection * world;
})";

// The average of two lookups softens the edge of a shadow. The highlight is gone once offHighlight
// is 1 long, and shadow dims it together with the sunlit part.
constexpr const char* kLitFragment = R"(
uniform sampler2DShadow _ShadowTex;
in vec3 shaded, sunlit, offHighlight, shadowPoint;

void main() {
  const vec3 spread = vec3(0.0012, 0.0008, 0.0);
  float lit = 0.5 * (texture(_ShadowTex, shadowPoint + spread) + texture(_ShadowTex, shadowPoint - spread));
  vec3 fromMiddle = abs(shadowPoint - 0.5);
  if (max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z)) > 0.5) lit = 1.0;
  float highlight = max(1.0 - dot(offHighlight, offHighlight), 0.0);
  fragColor = vec4(shaded + (sunlit + 0.2 * highlight * highlight) * lit, 1.0);
})";

constexpr const char* kUnlitVertex = R"(
out vec4 tint;

void main() {
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = _ViewProjection * (_Model * vec4(position, 1.0));
})";

constexpr const char* kUnlitFragment = "in vec4 tint; void main() { fragColor = tint; }";

}  // namespace

MaterialRef LitMaterial() {
  static const auto material =
      std::make_shared<Material>(Material{std::make_shared<Shader>(Shader{kLitVertex, kLitFragment})});
  return material;
}

MaterialRef OwnLightMaterial(Vec3 lightDirection) {
  // A zero matrix makes w = 0 for every point, which turns the shadows off until the caller sets
  // another. The shader is shared with LitMaterial; the parameters belong to this instance.
  return std::make_shared<Material>(
      Material{.shader = LitMaterial()->shader,
               .parameters = {{"_LightDir", Vec4(lightDirection, 0)}, {"_ShadowMatrix", Mat4(0)}}});
}

MaterialRef UnlitMaterial(Material::Blend blend) {
  static const auto shader = std::make_shared<Shader>(Shader{kUnlitVertex, kUnlitFragment});
  return std::make_shared<Material>(Material{.shader = shader, .blend = blend});
}

}  // namespace Vorne::Client

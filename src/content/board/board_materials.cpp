/*
 * Pairs GLSL sources with the draw settings that the board's meshes need. A builder makes its
 * material on the first call and hands out that same instance afterwards, so a parameter changed
 * on it would show on everything that uses it; TwirlMaterial alone returns a copy. FlatQuad's uv
 * runs from -1 to 1 because the contact shadow and the twirl read it as an offset from the centre,
 * where length 1 is the edge of the visible disc.
 */
#include "content/board/board_materials.h"

#include "content/board/board_layout.h"

namespace Vorne::Client {

namespace {

// An upward normal makes the two terms of slope cancel, so level wood keeps its vertex colour and
// only tilted faces turn lighter or darker. The normal is used without _Model, which fits meshes
// that are not rotated. The shadow lookup starts 0.08 out along the normal and a bias nearer the
// light, so that a surface does not shadow itself.
constexpr const char* kWoodVertex = R"(
uniform mat4 _ShadowMatrix;
uniform float _ShadowBias, _IsDiffuse;
uniform vec4 _LightDir;
out vec3 tint, shadowPoint;
out vec2 inLog;

void main() {
  vec4 world = _Model * vec4(position, 1.0);
  float slope = dot(normal, -_LightDir.xyz) + _LightDir.y;
  tint = color.rgb * (1.0 + (1.0 - _IsDiffuse) * slope * vec3(0.42, 0.5, 0.56));
  inLog = uv;
  shadowPoint = (_ShadowMatrix * (world + vec4(normal * 0.08, 0.0))).xyz * 0.5 + vec3(0.5, 0.5, 0.5 - _ShadowBias);
  gl_Position = _ViewProjection * world;
})";

// ring is 1 where the distance from the log's centre is a whole number and 0 halfway between. The
// fourth power keeps the dark line thin: at 2.75 it is 0.5, which leaves 0.06. Four shadow lookups
// are averaged to soften the edge.
constexpr const char* kWoodFragment = R"(
uniform sampler2DShadow _ShadowTex;
uniform float _IsShadow;
in vec3 tint, shadowPoint;
in vec2 inLog;

void main() {
  float ring = abs(fract(length(inLog)) * 2.0 - 1.0);
  ring *= ring;
  const vec3 a = vec3(0.0020, 0.0009, 0.0), b = vec3(-0.0009, 0.0020, 0.0);
  float lit = texture(_ShadowTex, shadowPoint + a) + texture(_ShadowTex, shadowPoint - a) +
              texture(_ShadowTex, shadowPoint + b) + texture(_ShadowTex, shadowPoint - b);
  float shade = (1.0 - _IsShadow) * (1.0 - 0.25 * lit);
  fragColor = vec4(tint * (1.0 - ring * ring * vec3(0.035, 0.06, 0.09) - shade * vec3(0.19, 0.27, 0.32)), 1.0);
})";

constexpr const char* kCounterVertex = R"(
out vec2 onBoard;

void main() {
  onBoard = position.xz;
  gl_Position = _ViewProjection * (_Model * vec4(position, 1.0));
})";

// A tile is 1 / 0.915, about 1.09 units, wide. dark is 0 or 1 by the parity of column plus row: a
// sum of 3 gives fract(1.5) * 2 = 1. Taking 1 off the half size before measuring rounds the
// shade's corners; it fades out between 0.25 inside and 0.3 outside the outline.
constexpr const char* kCounterFragment = R"(
uniform vec4 _TrayHalfSize;
in vec2 onBoard;

void main() {
  vec2 tile = onBoard * 0.915 + vec2(0.5, 0.42);
  vec2 fromMiddle = abs(fract(tile) - 0.5);
  float dark = fract((floor(tile.x) + floor(tile.y)) * 0.5) * 2.0;
  vec3 glaze = mix(vec3(0.43, 0.78, 0.74), vec3(0.37, 0.73, 0.70), dark);
  glaze = mix(glaze, vec3(0.60, 0.87, 0.82), smoothstep(0.45, 0.49, max(fromMiddle.x, fromMiddle.y)));
  float fromTray = length(max(abs(onBoard - vec2(0.1, -0.2)) - _TrayHalfSize.xy + 1.0, 0.0));
  fragColor = vec4(glaze * mix(vec3(0.52, 0.58, 0.64), vec3(1.0), smoothstep(0.75, 1.3, fromTray)), 1.0);
})";

// Rows x and z of the matrix say how far the unit sphere reaches across the floor, and width,
// shear and depth rebuild that ellipse for any rotation. Unrotated, with scale (2, 1, 3), they are
// 2, 0 and 3. The patch is strongest up to height 0.8 and gone at 1.8.
constexpr const char* kContactShadowVertex = R"(
uniform float _IsShadow;
out vec2 spot;
out float strength;

void main() {
  // The ellipse that the ellipsoid covers, seen from above.
  vec3 rowX = vec3(_Model[0].x, _Model[1].x, _Model[2].x), rowZ = vec3(_Model[0].z, _Model[1].z, _Model[2].z);
  float width = length(rowX), shear = dot(rowX, rowZ) / width;
  float depth = sqrt(max(dot(rowZ, rowZ) - shear * shear, 0.0));
  vec2 at = _Model[3].xz + vec2(0.06, -0.08) + vec2(width * uv.x, shear * uv.x + depth * uv.y);
  spot = uv;
  strength = (1.0 - _IsShadow) * 0.6 * clamp(1.8 - _Model[3].y, 0.0, 1.0);
  gl_Position = _ViewProjection * vec4(at.x, 0.02, at.y, 1.0);
})";

// Alpha is scaled along with the colour, so the result is premultiplied. It reaches zero at the
// unit circle, which hides the quad's corners.
constexpr const char* kContactShadowFragment = R"(
in vec2 spot;
in float strength;

void main() {
  float falloff = max(1.0 - dot(spot, spot), 0.0);
  fragColor = vec4(0.30, 0.14, 0.05, 1.0) * (strength * falloff * falloff);
})";

constexpr const char* kTwirlVertex = R"(
out vec2 spot;

void main() {
  spot = uv;
  gl_Position = _ViewProjection * (_Model * vec4(position, 1.0));
})";

// "_Span" is the share of the texture's height that the quad covers.
constexpr const char* kTwirlFragment = R"(
uniform sampler2D _MainTex;
uniform float _Progress, _Span;
in vec2 spot;

void main() {
  float inward = max(1.0 - length(spot), 0.0);
  float angle = 7.0 * _Progress * inward * inward;
  vec2 source = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * spot * (1.0 + 1.2 * _Progress);
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec4 seen = texture(_MainTex, 0.5 + 0.5 * _Span * source * vec2(size.y / size.x, 1.0));
  seen *= step(dot(source, source), 1.0);
  seen.rgb = mix(seen.rgb, vec3(seen.a), 0.45 * _Progress);
  float glow = 0.85 * _Progress * smoothstep(0.45, 1.0, inward);
  fragColor = seen + vec4(1.0, 0.96, 0.78, 1.0) * (glow * (1.0 - seen.a));
})";

MaterialRef MakeMaterial(const char* vertex, const char* fragment, Material material) {
  material.shader = std::make_shared<Shader>(Shader{vertex, fragment});
  return std::make_shared<Material>(std::move(material));
}

}  // namespace

// The items are drawn first, then the tray, then the counter, so that no hidden pixel is shaded.
MaterialRef WoodMaterial() {
  static const MaterialRef material = MakeMaterial(kWoodVertex, kWoodFragment, {.shader = {}, .order = 1});
  return material;
}

MaterialRef CounterMaterial() {
  // The shade follows the rim's outer edge, not the walls: 5.4 + 0.5 = 5.9 by 7.2 + 0.5 = 7.7.
  const Vec4 halfSize(BoardLayout::kTrayHalfSize + BoardLayout::kRimWidth, 0, 0);
  static const MaterialRef material =
      MakeMaterial(kCounterVertex, kCounterFragment,
                   {.shader = {}, .parameters = {{"_TrayHalfSize", halfSize}}, .order = 2});
  return material;
}

MaterialRef ContactShadowMaterial() {
  static const MaterialRef material = MakeMaterial(kContactShadowVertex, kContactShadowFragment,
                                                   {.shader = {}, .blend = Material::Blend::Alpha});
  return material;
}

MaterialRef TwirlMaterial() {
  static const MaterialRef material =
      MakeMaterial(kTwirlVertex, kTwirlFragment,
                   {.shader = {}, .blend = Material::Blend::Alpha, .order = 1, .depthTest = false});
  // A copy, so that one caller's "_Progress" or "_Span" does not reach another's; the shader
  // itself stays shared.
  return std::make_shared<Material>(*material);
}

MeshRef FlatQuad() {
  static const MeshRef quad = [] {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
      mesh->vertices.push_back({.position = {corner.x, 0, corner.y}, .normal = kUp, .uv = corner});
    // The corners run clockwise seen from above, the same winding as the sheets of the tray.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
  }();
  return quad;
}

}  // namespace Vorne::Client

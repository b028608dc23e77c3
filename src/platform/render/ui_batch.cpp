/*
 * Turns a frame's sprites and glyphs into one list of quads, then draws it in runs. Begin empties
 * the lists, SetState sets the transform, clip, stencil, grey and alpha for the calls after it,
 * and the draw calls end in AddQuad, which opens a new run when texture, clip or stencil changes.
 * Flush uploads the mesh and draws the runs in the order they were added, so later quads cover
 * earlier ones.
 */
#include "platform/render/ui_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/device/screen.h"

namespace Vorne {

namespace {

Shader UiShader(const std::string& body) {
  return {
      "out vec4 tint; out vec2 at; void main() { tint = color; at = uv; gl_Position = vec4(position, 1.0); }",
      "in vec4 tint; in vec2 at; uniform sampler2D picture; void main() { " + body + " }"};
}

// Returns premultiplied colour: white at alpha 0.5 under a state alpha of 0.5 becomes 0.25 in all
// four channels. Grey keeps 80% of the luminance and adds 0.2, so black turns into 0.2 before
// alpha.
Color Shade(Color color, const PaintState& state) {
  if (state.grey)
    color.r = color.g = color.b = Lerp(0.3f * color.r + 0.59f * color.g + 0.11f * color.b, 1.f, 0.2f);
  const float alpha = color.a * state.alpha;
  return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

}  // namespace

UiBatch::UiBatch(TextureLookup textureOf)
    : textureOf_(std::move(textureOf)),
      textured_(UiShader("fragColor = texture(picture, at) * tint;")),
      plain_(UiShader("fragColor = tint;")),
      mask_(UiShader(
          "vec4 texel = texture(picture, at); if (texel.a < 0.5) discard; fragColor = texel * tint;")) {}

void UiBatch::Begin() {
  pictures_.Trim();
  mesh_.vertices.clear();
  mesh_.indices.clear();
  runs_.clear();
  shown_.clear();
  pixelsPerUnit_ = Screen::Get().Viewport().width / kCanvasWidth;
}

void UiBatch::SetState(const PaintState& state) { state_ = state; }

void UiBatch::DrawSprite(const SpriteRef& sprite, float magnification, const Patch& patch) {
  if (!sprite) return AddQuad({}, patch);
  if (!sprite->texture) return AddQuad(pictures_.OfSprite(sprite, pixelsPerUnit_ * magnification), patch);
  shown_.push_back(sprite->texture);
  AddQuad({textureOf_(sprite->texture), {0, 0}, {1, 1}}, patch);
}

void UiBatch::DrawGlyph(char32_t character, Vec2 pen, float size, float outline, Color color) {
  // Small text is painted larger than it is shown, which keeps it even between pixels.
  const float shownPixels = size * pixelsPerUnit_;
  // 20 shown pixels are painted as 30, and 40 as 40; unitsPerPixel scales the bounds back, so the
  // size on screen stays the same.
  const int paintedPixels = std::max(4, int(std::lround(shownPixels * (shownPixels < 40 ? 1.5f : 1))));
  const float unitsPerPixel = size / float(paintedPixels);
  const auto& picture = pictures_.OfGlyph(character, paintedPixels, outline / unitsPerPixel);
  // Texture 0 means plain colour, so going on would draw a solid box.
  if (!picture.texture) return;
  const Rect area = Rect::FromCorners(pen + picture.bounds.Min() * unitsPerPixel,
                                      pen + picture.bounds.Max() * unitsPerPixel);
  AddQuad(picture, {.area = area, .top = color, .bottom = color});
}

bool UiBatch::Shows(const RenderTextureRef& texture) const {
  return std::find(shown_.begin(), shown_.end(), texture) != shown_.end();
}

void UiBatch::AddQuad(const PictureCache::Picture& picture, const Patch& patch) {
  if (patch.area.IsEmpty()) return;
  const Run run{picture.texture, state_.clip, state_.stencil, state_.stencilId};
  if (runs_.empty() || runs_.back().first != run) runs_.emplace_back(run, mesh_.indices.size());

  const auto first = uint32_t(mesh_.vertices.size());
  // Corners 1 and 2 are the diagonal that both triangles share.
  for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh_.indices.push_back(first + corner);
  const Vec2 screen = Screen::Get().Size();
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point = state_.transform(patch.area.Min() + corner * patch.area.Size());
    const Vec2 uv = glm::mix(picture.uvMin, picture.uvMax, patch.part.Min() + corner * patch.part.Size());
    mesh_.vertices.push_back({.position = Vec3(point / screen * 2.f - 1.f, 0),
                              .color = Shade(corner.y > 0 ? patch.top : patch.bottom, state_),
                              .uv = uv});
  }
}

void UiBatch::Apply(const Run& run, const Rect& viewport) const {
  (!run.texture ? plain_ : run.stencil == StencilMode::Write ? mask_ : textured_).Use();
  glBindTexture(GL_TEXTURE_2D, run.texture);

  const float scale = viewport.width / Screen::kWidth;
  // Rounding both edges, not the size, lets clips that share an edge meet without a gap or
  // overlap.
  const glm::ivec2 min = glm::round(viewport.Min() + run.clip.Min() * scale),
                   max = glm::round(viewport.Min() + run.clip.Max() * scale);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);

  if (run.stencil == StencilMode::Off) return glDisable(GL_STENCIL_TEST);
  const bool writes = run.stencil == StencilMode::Write;
  glEnable(GL_STENCIL_TEST);
  // Write marks its pixels with the id, while the mask shader's discard leaves those under texels
  // with alpha below 0.5 unmarked; Inside then draws where the id matches.
  glStencilFunc(writes                               ? GL_ALWAYS
                : run.stencil == StencilMode::Inside ? GL_EQUAL
                                                     : GL_NOTEQUAL,
                run.stencilId, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

void UiBatch::Flush(const Rect& viewport) {
  geometry_.Upload(mesh_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  for (size_t i = 0; i < runs_.size(); ++i) {
    const auto& [run, first] = runs_[i];
    Apply(run, viewport);
    // A run ends where the next begins: starts 0 and 12 with 18 indices give counts 12 and 6.
    geometry_.Draw(first, (i + 1 < runs_.size() ? runs_[i + 1].second : mesh_.indices.size()) - first);
  }
  // A scissor left on would also cut later clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace Vorne

#pragma once

#include "platform/render/painter.h"
#include "platform/render/picture_cache.h"

namespace Vorne {

// Gathers a frame's UI into one mesh, and draws it with one call per run of equal state.
class UiBatch final : public Painter {
 public:
  using TextureLookup = std::function<Gpu::Id(const RenderTextureRef&)>;

  explicit UiBatch(TextureLookup textureOf);

  void Begin();
  void SetState(const PaintState& state) override;
  void DrawSprite(const SpriteRef& sprite, float magnification, const Patch& patch) override;
  void DrawGlyph(char32_t character, Vec2 pen, float size, float outline, Color color) override;
  // Whether this frame's UI shows that texture.
  bool Shows(const RenderTextureRef& texture) const;
  // Into the bound framebuffer, in which the screen takes up `viewport`.
  void Flush(const Rect& viewport);

 private:
  struct Run {
    // 0 for plain colour, which is far cheaper on a software rasteriser.
    Gpu::Id texture;
    Rect clip;
    StencilMode stencil;
    int stencilId;
    bool operator==(const Run&) const = default;
  };

  void AddQuad(const PictureCache::Picture& picture, const Patch& patch);
  void Apply(const Run& run, const Rect& viewport) const;

  TextureLookup textureOf_;
  PictureCache pictures_;
  Gpu::Program textured_, plain_, mask_;
  Gpu::Geometry geometry_;
  Mesh mesh_;
  // Each with the index it starts at.
  std::vector<std::pair<Run, size_t>> runs_;
  std::vector<RenderTextureRef> shown_;
  PaintState state_;
  float pixelsPerUnit_ = 1;
};

}  // namespace Vorne

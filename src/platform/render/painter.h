#pragma once

#include "platform/core/affine.h"
#include "platform/render/sprite.h"

namespace Vorne {

enum class StencilMode { Off, Write, Inside, Outside };

// Where and how one UI element is drawn.
struct PaintState {
  // From the element's own canvas units to screen pixels.
  Affine transform = {};
  // Screen pixels.
  Rect clip = {};
  float alpha = 1;
  bool grey = false;
  StencilMode stencil = StencilMode::Off;
  int stencilId = 0;
};

// Receives the UI as textured rectangles, back to front. Lengths are in the element's own canvas units.
class Painter {
 public:
  struct Patch {
    Rect area;
    // The part of the sprite shown there, in fractions from its bottom left.
    Rect part{0, 0, 1, 1};
    Color top = kWhite, bottom = kWhite;
  };

  virtual void SetState(const PaintState& state) = 0;
  // `magnification` is the size shown over the sprite's natural size. An empty sprite is plain colour.
  virtual void DrawSprite(const SpriteRef& sprite, float magnification, const Patch& patch) = 0;
  virtual void DrawGlyph(char32_t character, Vec2 pen, float size, float outline, Color color) = 0;

 protected:
  ~Painter() = default;
};

// The canvas is this many units wide, whatever the screen.
inline constexpr float kCanvasWidth = 1242;

}  // namespace Vorne

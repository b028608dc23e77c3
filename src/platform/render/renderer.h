#pragma once

#include <functional>

#include "platform/core/ambient.h"
#include "platform/core/bitmap.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Vorne {

class Painter;

// Draws the world's cameras, then the UI, with OpenGL ES 3. Undrawn runs have none.
class Renderer final : public Ambient<Renderer> {
 public:
  struct Drawable {
    MeshRef mesh;
    MaterialRef material;
    Mat4 model{1};

    bool operator==(const Drawable&) const = default;
  };

  // Needs a current context. Multisampling is on with a GPU, or when forced.
  explicit Renderer(bool forceMultisampling);
  ~Renderer();

  void DrawFrame(const std::function<void(Painter&)>& paintUi);
  // The frame just drawn; call it before the window presents.
  Bitmap ReadFrame();
  // Waits until the drawing has really been done.
  void Finish();
  // Draws meshes over a clear background. A sprite's `paint` may call it.
  Bitmap Snapshot(std::vector<Drawable> drawables, const Mat4& viewProjection, int width, int height);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace Vorne

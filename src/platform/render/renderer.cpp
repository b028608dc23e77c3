/*
 * Draws a frame: the scene's cameras in depth order, then the UI over them. DrawFrame lets the UI
 * be painted into a batch first, gathers meshes and cameras from the object tree, draws each
 * camera into its texture or the screen, and flushes the batch last. Device holds the OpenGL side
 * of shaders, meshes and render textures, made on first use and dropped once their resource is
 * gone. With multisampling the screen is an offscreen target that is copied to the window at the
 * end. Code here binds framebuffers freely, so each pass binds its own before drawing.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/pipeline.h"
#include "platform/render/ui_batch.h"
#include "platform/scene/world.h"

namespace Vorne {

namespace {

constexpr int kSamples = 4;

// Recognises OpenGL implementations that run on the processor, where multisampling is left off
// unless it is forced.
bool IsSoftwareRasteriser() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos ||
         name.find("SwiftShader") != name.npos;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Clear(Color color) {
  // Framebuffers hold premultiplied colour, so the clear colour is multiplied by its alpha too.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear respects the depth mask, and a blended material leaves it off. Without this line the
  // old depth would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// One walk over the object tree collects what all cameras of the frame share. Parents come before
// their children, which is the hierarchy order that drawing falls back on.
struct SceneView {
  struct Item {
    const MeshRenderer* renderer;
    Mat4 model;
  };
  std::vector<const Camera*> cameras;
  std::vector<Item> items;

  // UI trees hold no meshes or cameras and are not entered.
  void Gather(const SceneObject& object, const Mat4& parent) {
    // Skips the whole subtree: children of an inactive or zero-sized object cannot be seen either.
    if (!object.IsActiveSelf() || object.localScale == Vec3(0) || object.TryRectangle()) return;
    const Mat4 model = parent * Compose(object.localPosition, object.localRotation, object.localScale);
    for (const auto& component : object.Components()) {
      // A disabled component is passed over by itself; its object's children are still visited.
      if (!component->Enabled()) continue;
      if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get()))
        items.push_back({renderer, model});
      if (const auto* camera = dynamic_cast<const Camera*>(component.get())) cameras.push_back(camera);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), model);
  }
};

}  // namespace

struct Renderer::Device {
  int samples = 0;
  Gpu::Cache<Shader, Gpu::Program> programs;
  Gpu::Cache<Mesh, Gpu::Geometry> geometries;
  Gpu::Cache<RenderTexture, Gpu::Target> targets;
  // What a still texture was last drawn from.
  struct Still {
    std::vector<Drawable> drawables;
    Mat4 viewProjection;
    glm::ivec2 size;
    bool smooth;
  };
  Gpu::Cache<RenderTexture, Still> stills;
  // Only while multisampling; otherwise the frame is drawn straight into the window.
  std::unique_ptr<Gpu::Target> frame;
  // The callback keeps `this`, so a Device must not change its address. The Renderer holds it
  // through a pointer.
  UiBatch ui{[this](const RenderTextureRef& texture) { return TargetOf(texture).texture.id; }};
  MaterialRef depthOnly = std::make_shared<Material>(Material{std::make_shared<Shader>(Shader{
      "void main() { gl_Position = _ViewProjection * (_Model * vec4(position, 1.0)); }", "void main() {}"})});

  Gpu::Target& Fit(std::unique_ptr<Gpu::Target>& target, glm::ivec2 size,
                   RenderTexture::Format format) const {
    // A target of another size is replaced, which ends the life of the old one and its texture
    // name.
    if (target && target->size == size) return *target;
    // This may happen in the middle of a pass, whose framebuffer must stay bound.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    target = std::make_unique<Gpu::Target>(size, format, samples);
    // A texture can be sampled before its camera has drawn it, so it starts out transparent
    // instead of undefined. Resolve carries the cleared picture into the texture.
    Clear(kClear);
    target->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    return *target;
  }

  Gpu::Target& TargetOf(const RenderTextureRef& texture) {
    // With a pixel scale of 0.5, a texture 101 wide that follows the screen comes to 50.5 and is
    // rounded to whole pixels. At least one pixel is kept, since storage cannot be empty.
    const Vec2 size =
        Vec2(texture->width, texture->height) * (texture->followsScreen ? Screen::Get().PixelScale() : 1);
    return Fit(targets[texture], glm::max(glm::round(size), Vec2(1)), texture->format);
  }

  // Answers where the screen lies in the bound framebuffer.
  Rect BindScreen() {
    Rect viewport = Screen::Get().Viewport();
    // The offscreen frame is as large as the viewport and starts at 0, 0. The window has the
    // viewport at an offset, which the answer then includes.
    if (samples > 0) {
      Fit(frame, viewport.Size(), RenderTexture::Format::ColorWithDepth).Bind();
      return {0, 0, viewport.width, viewport.height};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    return viewport;
  }

  void CopyFrameToWindow() const {
    const glm::ivec2 corner = Screen::Get().Viewport().Min(), size = frame->size;
    // OpenGL ES cannot move a picture while resolving its samples, so it is resolved in place
    // first and then copied to its corner. Resolve leaves the result bound for reading.
    frame->Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Blackens the window around the viewport, which the copy does not reach.
    Clear(kBlack);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  // Makes the material's program and drawing state current. Blending, depth test, culling and
  // depth writing are all set each time, so nothing carries over from the material before.
  const Gpu::Program& Apply(const Material& material, const Mat4& viewProjection) {
    const Gpu::Program& program = programs.Get(material.shader);
    program.Use();
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    int unit = 0;
    for (const auto& [name, location] : program.uniforms) {
      const ShaderParameters& source =
          material.parameters.contains(name) ? material.parameters : Pipeline::Get().globals;
      // A uniform found in neither place keeps the value its program last had.
      if (!source.contains(name)) continue;
      const auto& value = source.at(name);
      if (const auto* number = std::get_if<float>(&value)) glUniform1f(location, *number);
      if (const auto* vector = std::get_if<Vec4>(&value)) glUniform4fv(location, 1, &vector->x);
      if (const auto* matrix = std::get_if<Mat4>(&value))
        glUniformMatrix4fv(location, 1, GL_FALSE, &(*matrix)[0][0]);
      if (const auto* texture = std::get_if<RenderTextureRef>(&value); texture && *texture) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // TargetOf may create a texture and bind it to the active unit. It runs before this bind,
        // so the right texture ends up there.
        glBindTexture(GL_TEXTURE_2D, TargetOf(*texture).texture.id);
        glUniform1i(location, unit++);
      }
    }
    const bool opaque = material.blend == Material::Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    Switch(GL_DEPTH_TEST, material.depthTest);
    Switch(GL_CULL_FACE, !material.doubleSided);
    glDepthMask(opaque);
    return program;
  }

  void Draw(std::vector<Drawable>& drawables, const Mat4& viewProjection) {
    // Opaque comes first in the enum, so blended surfaces find the solid ones already drawn. The
    // sort is stable to keep hierarchy order among equals, and it reorders the caller's list.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
      return std::pair(a.material->blend, a.material->order) <
             std::pair(b.material->blend, b.material->order);
    });
    const Material* applied = nullptr;
    const Gpu::Program* program = nullptr;
    for (const auto& [mesh, material, model] : drawables) {
      // Neighbours with the same material share one Apply. The pointer starts as null, so the
      // first drawable sets the state.
      if (std::exchange(applied, material.get()) != material.get())
        program = &Apply(*material, viewProjection);
      glUniformMatrix4fv(program->model, 1, GL_FALSE, &model[0][0]);
      geometries.Get(mesh).Draw(0, mesh->indices.size());
    }
  }

  void DrawInto(const Gpu::Target& target, const Camera& camera, std::vector<Drawable>& drawables) {
    target.Bind();
    Clear(camera.background);
    Draw(drawables, camera.Projection() * camera.WorldToCamera());
    target.Resolve();
  }

  // Redraws a still texture in two stages. A change is drawn at once at the device's sample count;
  // if that had no smoothing, the next unchanged frame draws it once more with four samples. After
  // that it is left alone until something changes.
  void RefreshStill(const Camera& camera, std::vector<Drawable>& drawables) {
    const Gpu::Target& target = TargetOf(camera.target);
    const Mat4 viewProjection = camera.Projection() * camera.WorldToCamera();
    const RenderTexture::Format format = camera.target->format;
    std::unique_ptr<Still>& last = stills[camera.target];
    if (!last || last->drawables != drawables || last->viewProjection != viewProjection ||
        last->size != target.size) {
      // The list is copied before DrawInto sorts it. A sorted copy could differ from the next
      // frame's gathered list and force a redraw without any change.
      last = std::make_unique<Still>(Still{drawables, viewProjection, target.size,
                                           samples > 0 || format == RenderTexture::Format::Depth});
      DrawInto(target, camera, drawables);
    } else if (!std::exchange(last->smooth, true)) {
      const Gpu::Target multisampled(target.size, format, kSamples);
      DrawInto(multisampled, camera, drawables);
      glBindTexture(GL_TEXTURE_2D, target.texture.id);
      // Reads from the resolved framebuffer that DrawInto left bound.
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, target.size.x, target.size.y);
    }
  }

  void DrawCamera(const Camera& camera, const SceneView& scene) {
    // A camera with a depth target draws all its meshes with the one depth-only material and
    // leaves out those that cast no shadow.
    const bool shadows = camera.target && camera.target->format == RenderTexture::Format::Depth;
    std::vector<Drawable> drawables;
    for (const auto& [renderer, model] : scene.items)
      if (camera.cullingMask & MaskOf(renderer->Object().layer) && (!shadows || renderer->castsShadows))
        drawables.push_back({renderer->mesh, shadows ? depthOnly : renderer->material, model});

    if (!camera.target) {
      BindScreen();
      // Nothing is cleared here, so several screen cameras add to one picture and share its depth.
      // DrawFrame has cleared the screen before the first.
      Draw(drawables, camera.Projection() * camera.WorldToCamera());
    } else if (camera.target->still) {
      RefreshStill(camera, drawables);
    } else {
      DrawInto(TargetOf(camera.target), camera, drawables);
    }
    Pipeline::Get().endCameraRendering.Raise(camera);
  }
};

Renderer::Renderer(bool forceMultisampling) : device_(std::make_unique<Device>()) {
  if (forceMultisampling || !IsSoftwareRasteriser()) device_->samples = kSamples;
  // Meshes run clockwise on their visible side, the opposite of OpenGL's default.
  glFrontFace(GL_CW);
  // Surfaces at equal depth pass the test, so the one drawn later shows.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // Source colours already contain their alpha, so they are added in full: half-transparent white
  // arrives as 0.5 and lets half of what is behind it through.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Defined here because deleting the Device needs its full type.
Renderer::~Renderer() = default;

void Renderer::DrawFrame(const std::function<void(Painter&)>& paintUi) {
  Device& device = *device_;
  device.programs.DropUnused();
  device.geometries.DropUnused();
  device.targets.DropUnused();
  device.stills.DropUnused();
  // First, because painting a new sprite may itself draw.
  device.ui.Begin();
  paintUi(device.ui);

  SceneView scene;
  scene.Gather(World::Get().Root(), Mat4(1));
  std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // The lowest screen camera in depth order decides the background; without one the screen is
  // black.
  const auto first =
      std::find_if(scene.cameras.begin(), scene.cameras.end(), [](const Camera* c) { return !c->target; });
  // Painting the UI may have left another framebuffer bound.
  device.BindScreen();
  Clear(first == scene.cameras.end() ? kBlack : (*first)->background.WithAlpha(1));
  // Shows() can answer because the UI was painted before the cameras.
  for (const Camera* camera : scene.cameras)
    if (!camera->onlyForUi || device.ui.Shows(camera->target)) device.DrawCamera(*camera, scene);

  // A camera with a target leaves that target bound, so the screen is bound again for the UI.
  device.ui.Flush(device.BindScreen());
  if (device.frame) device.CopyFrameToWindow();
}

// Reads the window itself, so it gives what DrawFrame put there, including the copied multisampled
// frame.
Bitmap Renderer::ReadFrame() {
  const Rect viewport = Screen::Get().Viewport();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Bitmap frame = Gpu::ReadPixels(viewport.Min(), viewport.Size());
  // The window's alpha is left over from blending and is no part of the picture.
  for (auto& pixel : frame.pixels) pixel.a = 255;
  return frame;
}

void Renderer::Finish() { glFinish(); }

// Takes the list by value because Draw sorts it.
Bitmap Renderer::Snapshot(std::vector<Drawable> drawables, const Mat4& viewProjection, int width,
                          int height) {
  // Drawn large and scaled down, which smooths the edges on any rasteriser.
  constexpr int kOversampling = 3;
  // A 100 by 50 picture is drawn at 300 by 150. With no samples the target draws straight into its
  // texture, so it can be read without a Resolve.
  const Gpu::Target target(glm::ivec2(width, height) * kOversampling, RenderTexture::Format::ColorWithDepth,
                           0);
  target.Bind();
  Clear(kClear);
  device_->Draw(drawables, viewProjection);
  return Gpu::ReadPixels({0, 0}, target.size).Resized(width, height);
}

}  // namespace Vorne

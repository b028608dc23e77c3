/*
 * Wraps OpenGL ES programs, vertex buffers, textures and framebuffers in objects that create them
 * in the constructor and delete them in the destructor. The objects work through OpenGL's bind
 * points and leave their bindings changed, so a caller must bind again whatever it still needs. A
 * Program takes its vertex inputs at the fixed locations that Geometry fills, so any shader can
 * draw any mesh. A Target draws into its texture directly or, with several samples, into
 * renderbuffers that Resolve copies to the texture.
 */
#include "platform/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "platform/core/errors.h"

namespace Vorne::Gpu {

namespace {

// The version line must come first in a shader, so the text starts right after the opening
// bracket. The four locations must match the order of the describe() calls in Geometry.
constexpr const char* kVertexPrelude = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
uniform mat4 _Model;
uniform mat4 _ViewProjection;
)";

// GLSL ES gives fragment shaders no default precision for floats or shadow samplers, so both are
// declared here.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
out vec4 fragColor;
)";

void AttachStage(GLuint program, GLenum stage, const char* prelude, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* pieces[] = {prelude, source.c_str()};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  // An attached shader is just marked for deletion here and goes away together with its program.
  glDeleteShader(shader);
  if (!compiled) throw Exception(std::string("a shader does not compile: ") + message);
}

// Attaches to whichever framebuffer is bound at the call. Zero samples give ordinary storage
// without multisampling.
void AttachRenderbuffer(GLuint& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Program::Program(const Shader& shader) : id_(glCreateProgram()) {
  AttachStage(id_, GL_VERTEX_SHADER, kVertexPrelude, shader.vertex);
  AttachStage(id_, GL_FRAGMENT_SHADER, kFragmentPrelude, shader.fragment);
  glLinkProgram(id_);
  GLint linked = 0, count = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  char text[1024] = "";
  glGetProgramInfoLog(id_, sizeof text, nullptr, text);
  if (!linked) throw Exception(std::string("a shader does not link: ") + text);

  // A uniform that the shader does not use has location -1, and OpenGL ignores values set there.
  model = glGetUniformLocation(id_, "_Model");
  viewProjection = glGetUniformLocation(id_, "_ViewProjection");
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  // Lists the uniforms that survived linking, so that a material is asked just for names the
  // shader reads. The log buffer is reused for the names, and push_back copies each one.
  for (GLint i = 0; i < count; ++i) {
    GLint size;
    GLenum type;
    glGetActiveUniform(id_, i, sizeof text, nullptr, &size, &type, text);
    const int location = glGetUniformLocation(id_, text);
    if (location != model && location != viewProjection) uniforms.push_back({text, location});
  }
}

Program::~Program() { glDeleteProgram(id_); }
void Program::Use() const { glUseProgram(id_); }

// The vertex array remembers the index buffer and the attribute layout, which is why Draw binds
// nothing else.
Geometry::Geometry() {
  using Vertex = Mesh::Vertex;
  glGenVertexArrays(1, &array_);
  glGenBuffers(2, buffers_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  GLuint location = 0;
  const auto describe = [&](GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    // Each call takes the next location, so the calls below run in the order of the prelude's
    // inputs.
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  describe(3, offsetof(Vertex, position));
  describe(3, offsetof(Vertex, normal));
  describe(4, offsetof(Vertex, color));
  describe(2, offsetof(Vertex, uv));
}

Geometry::Geometry(const Mesh& mesh) : Geometry() { Upload(mesh); }

Geometry::~Geometry() {
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &array_);
}

void Geometry::Upload(const Mesh& mesh) {
  glBindVertexArray(array_);
  // The vertex array does not remember this binding, so it is set again before each upload. The
  // index buffer comes back with the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Mesh::Vertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
}

// OpenGL wants the start as a byte offset: a firstIndex of 6 becomes 24.
void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(array_);
  glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

Texture::Texture(glm::ivec2 size, bool depth) {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // The storage is fixed in size and has one level. A new size needs a new Texture, and the
  // filters below must not ask for mipmaps.
  glTexStorage2D(GL_TEXTURE_2D, 1, depth ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  // Sampling then returns the result of a depth comparison, as sampler2DShadow expects.
  if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::~Texture() { glDeleteTextures(1, &id); }

// The bitmap's first row lands at corner.y, the lowest v. A bitmap stored top row first therefore
// lies upside down in the texture, and its reader must swap v.
void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) const {
  glBindTexture(GL_TEXTURE_2D, id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

Target::Target(glm::ivec2 pixels, RenderTexture::Format format, int samples)
    : size(pixels), texture(pixels, format == RenderTexture::Format::Depth) {
  const bool depthOnly = format == RenderTexture::Format::Depth;
  // Resolve copies colour alone, so a depth picture is drawn straight into its texture.
  if (depthOnly) samples = 0;
  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_ = resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                         GL_TEXTURE_2D, texture.id, 0);
  if (samples > 0) {
    glGenFramebuffers(1, &drawn_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    AttachRenderbuffer(renderbuffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  }
  // This goes to the framebuffer bound last, the multisampled one if there is one, so that colour
  // and depth have equal sample counts.
  if (format == RenderTexture::Format::ColorWithDepth)
    AttachRenderbuffer(renderbuffers_[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
}

Target::~Target() {
  // Without multisampling both names are the same framebuffer, which must be deleted once.
  // Renderbuffers that were never made are 0, which OpenGL skips.
  if (drawn_ != resolved_) glDeleteFramebuffers(1, &drawn_);
  glDeleteFramebuffers(1, &resolved_);
  glDeleteRenderbuffers(2, renderbuffers_);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, size.x, size.y);
}

// Changes the framebuffer for drawing as well as for reading, so more drawing into this target
// needs another Bind.
void Target::Resolve() const {
  if (drawn_ != resolved_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
}

Bitmap ReadPixels(glm::ivec2 corner, glm::ivec2 size) {
  Bitmap bitmap(size.x, size.y);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL delivers the bottom row first, while a Bitmap starts at the top. Of five rows, 0 and 4
  // and then 1 and 3 change places, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y)
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  return bitmap;
}

}  // namespace Vorne::Gpu

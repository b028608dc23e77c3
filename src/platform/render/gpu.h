#pragma once

// Owners of OpenGL objects, for use inside this folder.

#include <map>
#include <string>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Vorne::Gpu {

using Id = unsigned;

struct Unique {
  Unique() = default;
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
};

class Program : Unique {
 public:
  struct Uniform {
    std::string name;
    int location;
  };

  // Throws with the compiler's message.
  explicit Program(const Shader& shader);
  ~Program();
  void Use() const;

  // All but the two matrices below.
  std::vector<Uniform> uniforms;
  int model = -1, viewProjection = -1;

 private:
  Id id_;
};

class Geometry : Unique {
 public:
  Geometry();
  explicit Geometry(const Mesh& mesh);
  ~Geometry();
  void Upload(const Mesh& mesh);
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  Id array_, buffers_[2];
};

// Bilinear and clamped.
class Texture : Unique {
 public:
  Texture(glm::ivec2 size, bool depth);
  ~Texture();
  void Write(glm::ivec2 corner, const Bitmap& bitmap) const;

  Id id;
};

// Somewhere to draw. With several samples, Resolve() brings the picture into the texture.
class Target : Unique {
 public:
  Target(glm::ivec2 pixels, RenderTexture::Format format, int samples);
  ~Target();
  void Bind() const;
  // Leaves the resolved picture bound for reading.
  void Resolve() const;

  const glm::ivec2 size;
  const Texture texture;

 private:
  Id resolved_ = 0, drawn_ = 0, renderbuffers_[2] = {};
};

// From the framebuffer bound for reading.
Bitmap ReadPixels(glm::ivec2 corner, glm::ivec2 size);

// The GPU's side of shared resources, each kept for as long as its resource lives.
template <class Resource, class Object>
class Cache {
 public:
  std::unique_ptr<Object>& operator[](const std::shared_ptr<const Resource>& resource) {
    return entries_[resource];
  }

  Object& Get(const std::shared_ptr<const Resource>& resource) {
    auto& object = (*this)[resource];
    if (!object) object = std::make_unique<Object>(*resource);
    return *object;
  }

  void DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
  }

 private:
  std::map<std::weak_ptr<const Resource>, std::unique_ptr<Object>, std::owner_less<>> entries_;
};

}  // namespace Vorne::Gpu

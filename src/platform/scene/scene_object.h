#pragma once

// The scene tree.
//
// A parent owns its children and an object owns its components; everything else holds a Handle. Destroy()
// takes effect at once, but the memory stays until the end of the frame, so code may destroy the object
// it is running in.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Vorne {

class RectTransform;
class SceneObject;

// Fills a new, still inactive object, so that its handles are wired before any hook runs.
using Template = std::function<void(SceneObject& root)>;

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
inline constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

class SceneObject final : public Mortal {
 public:
  std::string name;
  std::string tag;
  int layer = 0;
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};

  explicit SceneObject(std::string objectName);
  int InstanceId() const { return instanceId_; }

  SceneObject& CreateChild(std::string childName);
  // Builds a template as the last child, then activates it (or not).
  SceneObject& Instantiate(const Template& build, std::string childName = {}, bool active = true);
  void Destroy();
  void DestroyAfter(double seconds);
  void DestroyChildren();

  SceneObject* Parent() const { return parent_; }
  // Becomes the last child, keeping its local placement.
  void SetParent(SceneObject& parent);
  int ChildCount() const { return int(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  // A copy, safe to walk while the tree changes.
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Whether this is `ancestor` or lies beneath it.
  bool IsWithin(const SceneObject& ancestor) const;
  // The first active descendant of that name, depth first.
  SceneObject* Find(std::string_view wanted) const;

  bool IsActiveSelf() const { return active_; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }

  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // T may be an interface that components implement. Null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_)
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }

  // On this object or its nearest ancestor.
  template <class T>
  T* GetInParent() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParent<T>() : nullptr;
  }

  // On this object and its active descendants, in hierarchy order.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    for (Component* component : ActiveComponents())
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    return found;
  }

  template <class T>
  T* GetInChildren() const {
    const auto found = GetAllInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }

  // The rectangle of a UI object; Rectangle() throws for any other object.
  RectTransform& Rectangle() const;
  RectTransform* TryRectangle() const { return rectangle_; }

  // World space. UI objects are placed by their rectangle instead of localPosition.
  Mat4 LocalToWorld() const;
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Tells the layout pass that something here or beneath has changed.
  void MarkLayoutDirty();
  bool layoutDirty = true;

 private:
  friend class RectTransform;
  friend class World;

  void Attach(std::shared_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  std::vector<Component*> ActiveComponents() const;
  void Collect(std::vector<Component*>& components, bool activeOnly) const;
  void RefreshHooks();
  void EndLives();

  SceneObject* parent_ = nullptr;
  RectTransform* rectangle_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  int instanceId_;
  bool active_ = true, dying_ = false;
};

}  // namespace Vorne

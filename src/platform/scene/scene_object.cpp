/*
 * Keeps a tree in which a parent owns its children, and turns changes to it into component hooks
 * and dirty layout flags. SetActive and SetParent lead to RefreshHooks, which collects the
 * subtree's components, parents first, then wakes and refreshes them. Destroy disables the
 * subtree, runs the last hooks, ends the lives and hands the detached object to the World.
 * Transforms are stored relative to the parent, and world values are worked out by walking up the
 * tree on each call.
 */
#include "platform/scene/scene_object.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <utility>

#include "platform/core/scheduler.h"
#include "platform/scene/world.h"

namespace Vorne {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {
  static int lastId = 0;
  instanceId_ = ++lastId;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
  if (!IsAlive()) throw StaleHandleException();
  SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
  child.parent_ = this;
  MarkLayoutDirty();
  return child;
}

SceneObject& SceneObject::Instantiate(const Template& build, std::string childName, bool active) {
  SceneObject& child = CreateChild(std::move(childName));
  // Kept inactive so that components attached by build do not wake one by one; SetActive then
  // wakes the finished tree as a whole.
  child.active_ = false;
  build(child);
  child.SetActive(active);
  return child;
}

void SceneObject::Destroy() {
  // dying_ stops a hook from destroying this object a second time, and SetActive from turning it
  // on again.
  if (!IsAlive() || std::exchange(dying_, true)) return;
  SetActive(false);
  // A hook may have destroyed an ancestor, and this object with it.
  if (!IsAlive()) return;
  // Inactive branches count too, as they may have been awake before; End skips OnDestroy for a
  // component that never was.
  std::vector<Component*> components;
  Collect(components, false);
  for (Component* component : components)
    if (component->IsAlive()) component->End();
  EndLives();
  World::Get().Bury(Detach());
}

void SceneObject::DestroyAfter(double seconds) {
  // A handle, as the object may be gone before the time is up.
  Scheduler::Get().After(seconds, [self = Handle(this)] {
    if (self) self->Destroy();
  });
}

void SceneObject::DestroyChildren() {
  // Children() returns a copy of the list, which Destroy can shrink while the loop runs.
  for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::EndLives() {
  EndLife();
  for (const auto& component : components_) component->EndLife();
  for (const auto& child : children_) child->EndLives();
}

// Needs a parent. The caller gets ownership, so dropping the result deletes the whole subtree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*slot);
  parent_->children_.erase(slot);
  std::exchange(parent_, nullptr)->MarkLayoutDirty();
  return self;
}

void SceneObject::SetParent(SceneObject& parent) {
  if (!IsAlive() || !parent.IsAlive()) throw StaleHandleException();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  MarkLayoutDirty();
  // Under the new parent the object may be active where it was not, or the reverse.
  RefreshHooks();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return int(
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; }) -
      siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  SceneObject& parent = *parent_;
  auto self = Detach();
  // The index counts without this object: in A, B, C, moving A to 2 gives B, C, A.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
  parent_ = &parent;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Depth first: a match deep inside one child comes before a later sibling, and inactive children
// hide their subtree.
SceneObject* SceneObject::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (!child->active_) continue;
    if (child->name == wanted) return child.get();
    if (SceneObject* found = child->Find(wanted)) return found;
  }
  return nullptr;
}

bool SceneObject::IsActiveInHierarchy() const {
  return active_ && (!parent_ || parent_->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
  if (active == active_ || (active && dying_)) return;
  active_ = active;
  MarkLayoutDirty();
  RefreshHooks();
}

void SceneObject::RefreshHooks() {
  std::vector<Component*> components;
  Collect(components, IsActiveInHierarchy());
  // Waking comes first for the whole list, so OnEnable can count on Awake having run on the other
  // collected components.
  for (Component* component : components) component->Wake();
  for (Component* component : components) component->Refresh();
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  if (!IsAlive()) throw StaleHandleException();
  component->object_ = this;
  components_.push_back(component);
  MarkLayoutDirty();
  component->Wake();
  component->Refresh();
}

std::vector<Component*> SceneObject::ActiveComponents() const {
  std::vector<Component*> components;
  Collect(components, true);
  return components;
}

void SceneObject::Collect(std::vector<Component*>& components, bool activeOnly) const {
  for (const auto& component : components_) components.push_back(component.get());
  for (const auto& child : children_)
    if (child->active_ || !activeOnly) child->Collect(components, activeOnly);
}

RectTransform& SceneObject::Rectangle() const {
  if (!rectangle_) throw InvalidOperationException(name + " is not a UI object.");
  return *rectangle_;
}

Mat4 SceneObject::LocalToWorld() const {
  const Mat4 local = Compose(localPosition, localRotation, localScale);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec3 SceneObject::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}
void SceneObject::SetPosition(Vec3 position) {
  localPosition = parent_ ? parent_->InverseTransformPoint(position) : position;
}
Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }
void SceneObject::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for unit quaternions.
  localRotation = parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  const Vec3 inParent = localPosition + localRotation * (localScale * local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root down. With localPosition.x 10, localScale.x 2 and no
// rotation or parent, 3 becomes 16 there, and (16 - 10) / 2 gives 3 again here. No scale component
// may be 0.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return glm::conjugate(localRotation) * (inParent - localPosition) / localScale;
}

void SceneObject::MarkLayoutDirty() {
  for (SceneObject* object = this; object; object = object->parent_) object->layoutDirty = true;
}

}  // namespace Vorne

/*
 * Turns placements, which are relative to a parent, into sizes, positions and transforms. Results
 * are not stored: a query climbs through the parents each time, and the canvas stands in where the
 * parent has no rectangle. Changing a size or a whole placement marks the object for layout, while
 * moving the anchored position alone does not.
 */
#include "platform/ui/rect_transform.h"

#include "platform/device/screen.h"
#include "platform/render/painter.h"

namespace Vorne {

namespace Place {

Placement Fill(Insets insets) {
  // Insets of 10 left and 30 right give a position of -10 and a size delta of -40, so in a parent
  // 200 wide the rectangle is 160 wide.
  const Vec2 min(insets.left, insets.bottom), max(-insets.right, -insets.top);
  return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = (min + max) / 2.f, .sizeDelta = max - min};
}

Placement At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
Placement Around(Vec2 anchor, Vec2 offset, Vec2 size) {
  return {anchor, anchor, Anchor::kCenter, offset, size};
}
Placement Center(Vec2 size, Vec2 offset) { return At(Anchor::kCenter, offset, size); }
Placement Top(float gap, float height, float margin) {
  // The anchors already span the parent's width, so the margin is taken off twice: 1000 with a
  // margin of 20 leaves 960.
  return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -gap}, {-2 * margin, height}};
}
Placement Bottom(float gap, float height, float margin) {
  return {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, gap}, {-2 * margin, height}};
}

}  // namespace Place

RectTransform& RectTransform::Of(SceneObject& object, const Placement& placement) {
  if (!object.rectangle_) object.rectangle_ = &object.Add<RectTransform>();
  object.rectangle_->SetPlacement(placement);
  return *object.rectangle_;
}

Vec2 RectTransform::CanvasSize() { return {kCanvasWidth, kCanvasWidth / Screen::Get().Aspect()}; }

Affine RectTransform::CanvasToScreen() {
  constexpr float kScale = Screen::kWidth / kCanvasWidth;
  return {{kScale, 0}, {0, kScale}};
}

void RectTransform::SetPlacement(const Placement& placement) {
  placement_ = placement;
  Object().MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement({min, max, placement_.pivot, placement_.position, placement_.sizeDelta});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  // Compares the old value with the new one, so setting the same size again causes no layout pass.
  if (std::exchange(placement_.sizeDelta, sizeDelta) != sizeDelta) Object().MarkLayoutDirty();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first because the position is derived from it: offsets 10 and 110 with a centred
  // pivot give size delta 100 and position 60.
  SetSizeDelta(max - min);
  placement_.position = min + placement_.sizeDelta * placement_.pivot;
}

const RectTransform* RectTransform::ParentRectangle() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->TryRectangle() : nullptr;
}

Rect RectTransform::ParentRect() const {
  return ParentRectangle() ? ParentRectangle()->LocalRect() : CanvasRect();
}
Affine RectTransform::ParentToScreen() const {
  return ParentRectangle() ? ParentRectangle()->LocalToScreen() : CanvasToScreen();
}
Affine RectTransform::LocalToScreen() const { return ParentToScreen() * TransformIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 size = SizeIn(parent.Size());
  // The pivot is the origin: a width of 200 with pivot 0.25 runs from -50 to 150.
  return Rect::FromCorners(-placement_.pivot * size, (1.f - placement_.pivot) * size);
}

Vec2 RectTransform::PositionIn(const Rect& parent) const {
  // The pivot also picks the reference point between the anchors, so a centred pivot under anchors
  // 0 and 1 starts from the parent's middle.
  return parent.Min() +
         parent.Size() * glm::mix(placement_.anchorMin, placement_.anchorMax, placement_.pivot) +
         placement_.position;
}

Affine RectTransform::TransformIn(const Rect& parent) const {
  const SceneObject& object = Object();
  const Vec2 x(object.localRotation * kRight);
  // The y axis is the x axis turned a quarter to the left, which keeps the two perpendicular
  // before scaling.
  return {x * object.localScale.x, Vec2(-x.y, x.x) * object.localScale.y, PositionIn(parent)};
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& placement) {
  SceneObject& object = parent.CreateChild(std::move(name));
  RectTransform::Of(object, placement);
  return object;
}

}  // namespace Vorne

#pragma once

// UI geometry is in canvas units: the canvas is 1242 wide, y points up.

#include "platform/core/affine.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace Vorne {

// Where a rectangle sits in its parent.
struct Placement {
  // Fractions of the parent. Where they differ, the rectangle stretches with it.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  // Of the pivot, from its place between the anchors.
  Vec2 position{0};
  // The size beyond the span of the anchors.
  Vec2 sizeDelta{100};
};

// Points of a rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

namespace Place {
// Fills the parent.
Placement Fill(Insets insets = {});
// A fixed size, whose own `anchor` point lies `offset` from the parent's.
Placement At(Vec2 anchor, Vec2 offset, Vec2 size);
// A fixed size, whose centre lies `offset` from the parent's `anchor` point.
Placement Around(Vec2 anchor, Vec2 offset, Vec2 size);
Placement Center(Vec2 size, Vec2 offset = {0, 0});
// A strip across the parent, `gap` from its top or bottom edge and `margin` from its sides.
Placement Top(float gap, float height, float margin = 0);
Placement Bottom(float gap, float height, float margin = 0);
}  // namespace Place

// Makes its object a UI object. The object's scale and its rotation about z apply around the pivot. One
// without a UI parent is placed in the canvas.
class RectTransform final : public Component {
 public:
  // The object's rectangle, added if it has none: a template calls this on its root.
  static RectTransform& Of(SceneObject& object, const Placement& placement);
  static Vec2 CanvasSize();

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 AnchoredPosition() const { return placement_.position; }
  void SetAnchoredPosition(Vec2 position) { placement_.position = position; }
  Vec2 SizeDelta() const { return placement_.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  // The lower left corner from the lower anchors, and the upper right one from the upper anchors.
  Vec2 OffsetMin() const { return placement_.position - placement_.sizeDelta * placement_.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + placement_.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return SizeIn(ParentRect().Size()); }
  // Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size) { SetSizeDelta(placement_.sizeDelta + size - Size()); }
  // Around the pivot.
  Rect LocalRect() const { return RectIn(ParentRect()); }
  // The pivot, from the parent's pivot.
  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 position) { placement_.position += position - LocalPosition(); }

  Affine LocalToScreen() const;
  Rect ScreenRect() const { return LocalToScreen().BoundsOf(LocalRect()); }
  // Moves the pivot to a point given in screen pixels.
  void SetScreenPosition(Vec2 point) { SetLocalPosition(ParentToScreen().Inverse(point)); }

  // For passes that walk down the tree and already know the parent's rectangle.
  Vec2 SizeIn(Vec2 parentSize) const {
    return (placement_.anchorMax - placement_.anchorMin) * parentSize + placement_.sizeDelta;
  }
  Rect RectIn(const Rect& parent) const;
  Affine TransformIn(const Rect& parent) const;
  static Rect CanvasRect() { return Rect::FromCorners({0, 0}, CanvasSize()); }
  static Affine CanvasToScreen();

  // The size at which its children were last laid out.
  Vec2 laidOutSize{-1};

 private:
  const RectTransform* ParentRectangle() const;
  Rect ParentRect() const;
  Affine ParentToScreen() const;
  Vec2 PositionIn(const Rect& parent) const;

  Placement placement_;
};

// A new, empty UI object.
SceneObject& AddRect(SceneObject& parent, std::string name, const Placement& placement = Place::Fill());

}  // namespace Vorne

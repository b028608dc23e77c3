#pragma once

#include <optional>

#include "platform/ui/rect_transform.h"

namespace Vorne {

// Overrides what a layout group would measure for this object. A negative value leaves it alone.
class LayoutElement final : public Component {
 public:
  explicit LayoutElement(Vec2 preferred = Vec2(-1), Vec2 flexible = Vec2(0))
      : preferred_(preferred), flexible_(flexible) {}

  Vec2 PreferredSize() const { return preferred_; }
  void SetPreferredSize(Vec2 size);
  // Its share of the room that is left over along the group.
  Vec2 Flexible() const { return flexible_; }

  // Keeps its own placement, as a backdrop does.
  bool ignoreLayout = false;
  // Caps the measured width, so that a long text wraps.
  float maxWidth = INFINITY;

 private:
  Vec2 preferred_, flexible_;
};

// Places its active children in a row, a column or a grid. A child's size is that of its LayoutElement,
// else of its own group, else of its text, else the size it was made with.
class LayoutGroup final : public Component {
 public:
  enum class Direction { Vertical, Horizontal };

  struct Def {
    Direction direction = Direction::Vertical;
    float spacing = 0;
    Insets padding = {};
    // One of the Anchor points.
    Vec2 alignment = Anchor::kTop;
    // Children span the group across its direction.
    bool stretch = true;
    // More than one turns a vertical group into a grid of equal columns.
    int columns = 1;
    // The group's own rectangle takes its preferred size along its direction.
    bool fitsContent = false;
  };

  explicit LayoutGroup(const Def& def) : def_(def) {}

  const Def& Definition() const { return def_; }
  void SetAlignment(Vec2 alignment);

 private:
  Def def_;
};

float PreferredWidth(const SceneObject& object);
float PreferredHeight(const SceneObject& object, float width);
inline float PreferredHeight(const SceneObject& object) {
  return PreferredHeight(object, object.Rectangle().Size().x);
}

// Lays out whatever has changed. The engine calls it every frame; call it to read a result at once.
void UpdateLayout();

}  // namespace Vorne

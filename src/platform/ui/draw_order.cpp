/*
 * Flattens the scene tree into a list of graphics for painting and hit-testing. Walk goes depth
 * first and hands each child a copy of what its parent has gathered, such as transform, clip,
 * alpha and stencil. VisibleGraphics then sorts the result by sorting order. PaintUi reads it
 * forwards and GraphicAt backwards, so what is painted last is touched first. The list is built
 * anew at each call and holds plain pointers, so it is meant for immediate use.
 */
#include "platform/ui/draw_order.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/pointer.h"

namespace Vorne {

namespace {

// How far, in screen pixels, the parts of a row or a page may stick out of it and still be seen.
constexpr float kOverhang = 120;

class Walk {
 public:
  std::vector<VisibleGraphic> visible;

  // `item` arrives describing the parent. A list item is a child of a group or of a scroll view's content.
  void Visit(const SceneObject& object, VisibleGraphic item, bool isListItem, bool isScrollContent) {
    if (!object.IsActiveSelf()) return;
    const RectTransform* rect = object.TryRectangle();
    if (!rect) {
      for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), item, false, false);
      return;
    }
    PaintState& state = item.state;
    // `item.rect` is still the parent's here and the next line replaces it, so the transform must
    // come first.
    state.transform = state.transform * rect->TransformIn(item.rect);
    item.rect = rect->RectIn(item.rect);
    const Rect bounds = state.transform.BoundsOf(item.rect);
    // What is scaled to nothing cannot be seen, and Covers needs a transform it can invert.
    if (state.transform.Determinant() == 0) return;
    // Only list items are dropped here with their whole subtree, as other children may lie far
    // outside their parent. An empty rectangle tells nothing about where its children are, so it
    // stays. A page is shrunk by 1 pixel instead of grown, so that a neighbour merely touching the
    // view's edge is dropped.
    if (isListItem && !bounds.IsEmpty() &&
        bounds.Grown(IsPage(bounds, state.clip) ? -1 : kOverhang).Intersection(state.clip).IsEmpty())
      return;

    const Mask* mask = nullptr;
    bool holdsList = isScrollContent, clips = false;
    item.graphic = nullptr;
    // Collects first and acts afterwards, so a Mask or RectMask counts wherever it stands among
    // the components. Grey, alpha and touch blocking build up on the way down, while a Canvas
    // replaces the inherited order.
    for (const auto& owned : object.Components()) {
      Component* component = owned.get();
      if (component == rect || !component->Enabled()) continue;
      if (auto* graphic = dynamic_cast<Graphic*>(component))
        item.graphic = graphic;
      else if (auto* selectable = dynamic_cast<Selectable*>(component))
        state.grey |= !selectable->interactable;
      else if (auto* canvas = As<Canvas>(component))
        item.sortingOrder = canvas->sortingOrder;
      else if (auto* ownMask = As<Mask>(component))
        mask = ownMask;
      else if (As<RectMask>(component))
        clips = true;
      else if (As<LayoutGroup>(component))
        holdsList = true;
      else if (auto* group = As<CanvasGroup>(component))
        state.alpha *= group->alpha, item.takesTouches &= group->blocksRaycasts;
    }
    if (clips) state.clip = state.clip.Intersection(bounds);
    if (state.clip.IsEmpty()) return;

    if (mask) {
      state.stencil = StencilMode::Inside;
      // Runs from 2 to 255, then 1, and is never 0.
      state.stencilId = ++masks_ % 255 + 1;
      item.mask = bounds;
    }
    if (item.graphic && !bounds.Grown(kOverhang).Intersection(state.clip).IsEmpty()) Add(item, mask);
    // The child of a clipping object is taken for scroll content, and its children for list items:
    // RectMask, content, rows.
    for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), item, holdsList, clips);
  }

 private:
  template <class T>
  static T* As(Component* component) {
    // Matches the exact type only; an object of a derived class is not found.
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  }

  // A page as wide as the view has no overhang to speak of, and its neighbours lie right beside it.
  static bool IsPage(const Rect& bounds, const Rect& clip) {
    return bounds.width >= clip.width - 1 && bounds.height >= clip.height - 1;
  }

  // `item` is a copy, so Write and the hidden alpha stay with the mask's own graphic while its
  // children keep Inside.
  void Add(VisibleGraphic item, const Mask* mask) {
    item.takesTouches &= item.graphic->raycastTarget;
    if (mask) {
      item.state.stencil = StencilMode::Write;
      if (!mask->showGraphic) item.state.alpha = 0;
    } else if (item.state.stencil == StencilMode::Inside && item.graphic->invertsMask) {
      item.state.stencil = StencilMode::Outside;
    }
    visible.push_back(item);
  }

  int masks_ = 0;
};

bool Covers(const VisibleGraphic& item, Vec2 point) {
  const StencilMode stencil = item.state.stencil;
  // Inside and Write need the point within the mask's bounds, Outside needs it beyond them.
  // Touches go by these bounds and not by the drawn shape.
  if (stencil != StencilMode::Off && item.mask.Contains(point) == (stencil == StencilMode::Outside))
    return false;
  // Tested in the graphic's own space, so a rotated one is hit where it is drawn.
  return item.state.clip.Contains(point) && item.rect.Contains(item.state.transform.Inverse(point));
}

}  // namespace

std::vector<VisibleGraphic> VisibleGraphics() {
  const PaintState canvas{.transform = RectTransform::CanvasToScreen(),
                          .clip = Rect::FromCorners({0, 0}, Screen::Get().Size())};
  Walk walk;
  walk.Visit(World::Get().Root(),
             {.graphic = nullptr, .rect = RectTransform::CanvasRect(), .state = canvas, .takesTouches = true},
             false, false);
  // Stable, so that equal orders keep the order of the walk, parents before children.
  std::stable_sort(walk.visible.begin(), walk.visible.end(),
                   [](const auto& a, const auto& b) { return a.sortingOrder < b.sortingOrder; });
  return std::move(walk.visible);
}

void PaintUi(Painter& painter) {
  for (const VisibleGraphic& item : VisibleGraphics()) {
    // The hidden graphic of a mask has alpha 0 but must still be painted to write the stencil.
    if (item.state.alpha * item.graphic->color.a <= 0 && item.state.stencil != StencilMode::Write) continue;
    painter.SetState(item.state);
    item.graphic->Paint(painter, item.rect);
  }
}

Graphic* GraphicAt(Vec2 point) {
  const auto visible = VisibleGraphics();
  // Alpha is not tested, so a fully transparent graphic can still take the touch.
  const auto hit = std::find_if(visible.rbegin(), visible.rend(),
                                [&](const auto& item) { return item.takesTouches && Covers(item, point); });
  return hit == visible.rend() ? nullptr : hit->graphic;
}

}  // namespace Vorne

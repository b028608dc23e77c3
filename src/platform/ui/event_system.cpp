/*
 * Follows one finger at a time from press to release and tells a Selectable and a DragHandler
 * about it. Process drives Begin, Move and End over `press_`, which holds both receivers as
 * handles because callbacks may destroy them. A press stays a possible click until the finger has
 * moved far enough over something draggable, and is a drag from then on. Keys go to the selection,
 * and the wheel to whatever lies under it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/ui/draw_order.h"

namespace Vorne {

namespace {

constexpr float kDragThresholdPixels = 20;

SceneObject* DragTargetOf(const Graphic* touched) {
  SceneObject* object = touched ? &touched->Object() : nullptr;
  while (object && !object->Get<DragHandler>()) object = object->Parent();
  return object;
}

// The argument type is deduced from the hook alone, which lets callers pass a braced event. The
// component list is copied because a hook may change it.
template <class Argument>
void Tell(Handle<SceneObject> target, void (DragHandler::*hook)(Argument),
          std::type_identity_t<Argument> argument) {
  if (!target) return;
  for (const auto& component : std::vector(target->Components()))
    if (auto* handler = dynamic_cast<DragHandler*>(component.get());
        handler && component->IsActiveAndEnabled())
      Log::Guard([&] { (handler->*hook)(argument); });
}

Selectable* SelectableOf(const Graphic* touched) {
  return touched ? touched->Object().GetInParent<Selectable>() : nullptr;
}

}  // namespace

SceneObject* EventSystem::Selected() const {
  return selected_ && selected_->IsActiveAndEnabled() ? &selected_->Object() : nullptr;
}

void EventSystem::SetSelected(Selectable* selectable) {
  if (selected_.Get() == selectable) return;
  // The new selection is in place before OnDeselect runs, so a call back into this class already
  // sees it.
  if (const auto previous = std::exchange(selected_, selectable)) Log::Guard([&] { previous->OnDeselect(); });
  if (selected_) Log::Guard([&] { selected_->OnSelect(); });
}

void EventSystem::Process() {
  const Input& input = Input::Get();
  if (selected_ && !selected_->IsActiveAndEnabled()) SetSelected(nullptr);
  // A press under way still gets its OnEndDrag or OnPointerUp, but no click.
  if (!enabled) return End(false);

  for (const Touch& touch : input.Touches()) {
    // Only a touch that has just begun starts a press, so a second finger held down does not take
    // over when the first lifts.
    if (!press_ && touch.phase == TouchPhase::Began) Begin(touch);
    if (!press_ || press_->finger != touch.finger) continue;
    // Comes before End, so that the last stretch can still make this a drag and rule out the
    // click.
    Move(touch.position);
    if (touch.phase == TouchPhase::Ended) End(true);
  }
  // The selection is asked for again at each key, since a key may end it.
  for (const KeyPress& key : input.Keys())
    if (Selected()) Log::Guard([&] { selected_->OnKey(key); });
  if (input.Wheel() != 0)
    Tell(DragTargetOf(GraphicAt(input.WheelPosition())), &DragHandler::OnWheel, input.Wheel());
}

void EventSystem::Begin(const Touch& touch) {
  const Graphic* touched = GraphicAt(touch.position);
  const Handle<Selectable> selectable = SelectableOf(touched);
  press_ = Press{.finger = touch.finger,
                 .start = touch.position,
                 .last = touch.position,
                 .dragged = DragTargetOf(touched)};
  SetSelected(selectable.Get());
  // A Selectable that is not interactable is selected but not pressed. Its drag target is kept, so
  // a list still scrolls from a grey button.
  if (selectable && selectable->IsInteractable()) {
    press_->pressed = selectable;
    Log::Guard([&] { selectable->OnPointerDown({touch.position}); });
  }
  Tell(press_->dragged, &DragHandler::OnPotentialDrag, {touch.position});
}

void EventSystem::Move(Vec2 position) {
  Press& press = *press_;
  const Vec2 delta = position - std::exchange(press.last, position);
  if (delta == Vec2(0) || !press.dragged) return;
  if (!press.dragging) {
    // Of two moves of 12 pixels in a line, the first is held back; the second begins the drag with
    // an offset of 24 and then reports a delta of 12.
    if (glm::distance(position, press.start) < kDragThresholdPixels) return;
    press.dragging = true;
    // Takes the press back, so that End finds nothing to click.
    if (const auto pressed = std::exchange(press.pressed, {})) Log::Guard([&] { pressed->OnPointerUp(); });
    Tell(press.dragged, &DragHandler::OnBeginDrag, {position, position - press.start});
  }
  Tell(press.dragged, &DragHandler::OnDrag, {position, delta});
}

void EventSystem::End(bool mayClick) {
  if (!press_) return;
  // Emptied before the callbacks, which therefore find no press under way.
  const Press press = *std::exchange(press_, {});
  if (press.dragging) Tell(press.dragged, &DragHandler::OnEndDrag, {press.last});
  if (!press.pressed) return;
  // Looked up before OnPointerUp, which may change what lies there. A release on another graphic
  // of the same Selectable counts.
  const bool over = mayClick && SelectableOf(GraphicAt(press.last)) == press.pressed.Get();
  Log::Guard([&] {
    press.pressed->OnPointerUp();
    if (over && press.pressed->IsInteractable()) press.pressed->OnPointerClick();
  });
}

}  // namespace Vorne

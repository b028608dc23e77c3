#pragma once

#include <optional>

#include "platform/core/ambient.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer.h"

namespace Vorne {

// Turns the first touch, the keys and the wheel into UI events, and keeps the selection.
class EventSystem final : public Ambient<EventSystem> {
 public:
  // The input switch: while it is off, nothing reaches the UI.
  bool enabled = true;

  // A press on a Selectable selects it and a press anywhere else clears the selection. Null for none.
  SceneObject* Selected() const;
  void SetSelected(Selectable* selectable);

  void Process();

 private:
  struct Press {
    int64_t finger;
    Vec2 start, last;
    Handle<Selectable> pressed = {};
    Handle<SceneObject> dragged = {};
    bool dragging = false;
  };

  void Begin(const Touch& touch);
  void Move(Vec2 position);
  void End(bool mayClick);

  std::optional<Press> press_;
  Handle<Selectable> selected_;
};

}  // namespace Vorne

/*
 * Decides whether a selectable responds, which a canvas group on its own object or any ancestor
 * can prevent, and hands selection to the event system.
 */
#include "platform/ui/pointer.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace Vorne {

bool Selectable::IsInteractable() const {
  for (const SceneObject* object = &Object(); object; object = object->Parent())
    if (const auto* group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
  return interactable && IsActiveAndEnabled();
}

void Selectable::Select() { EventSystem::Get().SetSelected(this); }

}  // namespace Vorne

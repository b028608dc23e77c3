/*
 * Hands out the one event hub that the world shares.
 */
#include "frame/ui/custom_events.h"

#include "platform/scene/world.h"

namespace Vorne::Client {

CustomEvents& CustomEvents::Get() { return World::Get().Shared<CustomEvents>(); }

}  // namespace Vorne::Client

#pragma once

#include "platform/scene/world.h"

namespace Vorne::Roz {

// Keeps its object across scene changes.
class DontDestroyer final : public Component {
 private:
  // Not at Start, since a scene may be loaded before the object's first frame.
  void Awake() override { World::Get().DontDestroyOnLoad(Object()); }
};

}  // namespace Vorne::Roz

#pragma once

#include "platform/ui/rect_transform.h"

namespace Vorne::Client {

// Sits on the container of a list and, while that has no rows, says why.
class ListNotice final : public Component {
 public:
  enum class State { Loading, Loaded, Failed };

  // The notice of each state.
  Handle<SceneObject> loading, empty, failed;
  State state = State::Loading;

  static ListNotice& Of(const RectTransform& container) { return *container.Object().Get<ListNotice>(); }

 private:
  void Update() override;
};

}  // namespace Vorne::Client

#pragma once

#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"

namespace Vorne::Sdk {

// The engine log's last lines, as they stood when it was opened.
class DebugConsole final : public Component {
 public:
  // Inactive while the console is closed.
  Handle<SceneObject> window;
  Handle<ScrollRect> list;
  Handle<Button> closeButton;
  // Shown in place of an empty list.
  Handle<SceneObject> emptyNotice;
  std::function<void(SceneObject& parent, const Log::Line& line)> addLine;

  Event<bool> onVisibilityChanged;

  void Toggle();

 private:
  void OnEnable() override;
};

}  // namespace Vorne::Sdk

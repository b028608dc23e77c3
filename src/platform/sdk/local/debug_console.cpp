/*
 * Toggles a log window and refills its list on each opening.
 */
#include "platform/sdk/local/debug_console.h"

namespace Vorne::Sdk {

void DebugConsole::OnEnable() {
  WhileEnabled(closeButton->onClick, [this] { Toggle(); });
}

void DebugConsole::Toggle() {
  const bool open = !window->IsActiveSelf();
  window->SetActive(open);
  SceneObject& lines = list->content->Object();
  // Runs on closing too; on opening, it keeps old lines out of the ChildCount() test below.
  lines.DestroyChildren();
  if (open) {
    for (const Log::Line& line : Log::Recent()) addLine(lines, line);
    emptyNotice->SetActive(lines.ChildCount() == 0);
    list->SetVerticalNormalizedPosition(0);
  }
  onVisibilityChanged.Raise(open);
}

}  // namespace Vorne::Sdk

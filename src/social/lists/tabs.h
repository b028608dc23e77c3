#pragma once

#include <initializer_list>

#include "platform/ui/button.h"

namespace Vorne::Client {

struct Tab {
  // Its target graphic is its highlight.
  Button& button;
  SceneObject& content;
};

// Highlights and shows the tab at that position, and hides the others.
void ShowTab(int chosen, std::initializer_list<Tab> tabs);

}  // namespace Vorne::Client

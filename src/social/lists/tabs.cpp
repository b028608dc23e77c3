/*
 * Compares each tab's place, counted from 0, with the chosen one; a number outside the list hides
 * them all.
 */
#include "social/lists/tabs.h"

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

void ShowTab(int chosen, std::initializer_list<Tab> tabs) {
  for (int position = 0; const Tab& tab : tabs) {
    const bool isChosen = position++ == chosen;
    tab.button.targetGraphic->SetEnabled(isChosen);
    tab.content.SetActive(isChosen);
  }
}

}  // namespace Vorne::Client

/*
 * Turns the pages of the main menu and passes the focus between them. A request to turn starts the
 * pager's slide and marks the footer's tab at once. The pager calls back OnPanelFocused as pages
 * change, and that tells the page left before the page reached.
 */
#include "frame/menu/main_menu_screen.h"

#include "frame/menu/footer_view.h"
#include "frame/menu/scroll_snap_rect.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"
#include "kit/systems/custom_logger.h"

namespace Vorne::Client {

void MainMenuScreen::ScrollCurrentScreenTo(PanelType panel) {
  const GameCoordinator& game = GameCoordinator::Instance();
  if (game.UISystem->IsShowing(ScreenType::MainMenuScreen))
    game.UISystem->currentScreen()->As<MainMenuScreen>().ScrollToPanel(panel);
  else
    game.logger->Error("Trying to scroll to MainMenuPanels while not being in the MainMenuScreen");
}

void MainMenuScreen::OnEnable() {
  // Setup comes first, as it fills the list of page positions that ScrollToPanel's index is
  // clamped against.
  scrollSnapRect->Setup();
  ScrollToPanel(PanelType::MainViewPanel);
}

void MainMenuScreen::ScrollToPanel(PanelType panel) {
  scrollSnapRect->LerpToPanel(int(panel));
  footer->SelectButton(int(panel));
}

void MainMenuScreen::OnPanelFocused(PanelType panel) {
  // The first report after opening can name the page already held here, which then gets OnUnFocus
  // followed by OnFocus.
  if (MainMenuScreenBasePanel* left = PageOf(currentPanel)) left->OnUnFocus();
  if (MainMenuScreenBasePanel* reached = PageOf(panel)) reached->OnFocus();
  currentPanel = panel;
}

MainMenuScreenBasePanel* MainMenuScreen::PageOf(PanelType panel) const {
  for (const auto& page : MainMenuScreenPanels)
    if (page && page->type() == panel) return page.Get();
  return nullptr;
}

}  // namespace Vorne::Client

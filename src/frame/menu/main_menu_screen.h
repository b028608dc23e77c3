#pragma once

#include "frame/ui/views.h"

namespace Vorne::Client {

class FooterView;
class ScrollSnapRect;

// Five pages side by side in a pager, over a footer with a tab for each.
class MainMenuScreen final : public BaseScreen {
 public:
  // The page that has the focus.
  PanelType currentPanel = PanelType::MainViewPanel;
  std::vector<Handle<MainMenuScreenBasePanel>> MainMenuScreenPanels;
  Handle<ScrollSnapRect> scrollSnapRect;
  Handle<FooterView> footer;

  // Pages the menu if it is the screen on display, and logs an error if it is not.
  static void ScrollCurrentScreenTo(PanelType panel);

  ScreenType type() const override { return ScreenType::MainMenuScreen; }

  void ScrollToPanel(PanelType panel);
  // Called by the pager.
  void OnPanelFocused(PanelType panel);

 private:
  void OnEnable() override;
  MainMenuScreenBasePanel* PageOf(PanelType panel) const;
};

}  // namespace Vorne::Client

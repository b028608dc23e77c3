#pragma once

#include <map>
#include <set>

#include "frame/ui/views.h"
#include "kit/systems/roles.h"

namespace Vorne::Client {

// Creates, shows and hides the screens, popups and overlays. It sits on the UI root, which outlives the
// scenes; a view is built from the template "Screens/", "Popups/" or "Overlays/" + its name as the root's
// last child. The show operations return at once, and every callback may be empty.
class UISystem final : public Component, public Roz::IInitializeSystem, public Roz::IShutdownSystem {
 public:
  using Callback = IView::Callback;
  using PopupCallback = std::function<void(IPopup&)>;
  using OverlayCallback = std::function<void(IOverlay&)>;

  std::string Name() const override { return "UISystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;
  void Failed(Roz::ILogger& logger, const std::exception_ptr& error) override;
  Task<> ShutdownAsync() override;

  // Null only before initialisation.
  BaseScreen* currentScreen() const { return currentScreen_.Get(); }
  bool IsShowing(ScreenType type) const { return currentScreen_ && currentScreen_->type() == type; }
  bool onScreenTransition() const { return onScreenTransition_; }
  // The most recent is last.
  const std::vector<ScreenType>& screenHistory() const { return screenHistory_; }

  // Refused, without a callback, for the screen on display and during another change.
  void ShowScreen(ScreenType type, bool ignoreHistory, Callback onCompleted = {});
  void ShowPreviousScreen();

  // Fill the popup in `onInstatiated`, while it animates in.
  void ShowPopup(PopupType type, PopupCallback onInstatiated = {}, Callback onCompleted = {});
  // Refused while the popup is still animating in.
  void HidePopup(IPopup& popup);
  // A popup has come in and is not yet gone.
  bool ShowsPopup() const { return !currentPopups.empty(); }

  // An overlay counts as open from the request until it is destroyed; meanwhile another show is refused.
  void ShowOverlay(OverlayType type, OverlayCallback onInstantiated = {}, OverlayCallback onCompleted = {});
  // Also cancels an overlay that is still loading.
  void HideOverlay(OverlayType type);
  bool IsHiding(OverlayType type) const;

 private:
  struct OpenPopup {
    Handle<BasePopup> view;
    bool hiding = false;
  };
  struct OpenOverlay {
    // Tells a load whether it is still wanted.
    int request = 0;
    // Empty while it loads.
    Handle<BaseOverlay> view = {};
    bool hiding = false;
  };

  Task<> ChangeScreen(ScreenType type, bool ignoreHistory, Callback onCompleted);
  Task<> OpenPopupView(PopupType type, PopupCallback onInstatiated, Callback onCompleted);
  Task<> OpenOverlayView(OverlayType type, OverlayCallback onInstantiated, OverlayCallback onCompleted);
  // Logs and answers null when there is no template, or no such view on its root.
  template <class View>
  View* Create(const std::string& kind, const std::string& name);

  bool initialized_ = false, onScreenTransition_ = false;
  Handle<BaseScreen> currentScreen_;
  std::vector<ScreenType> screenHistory_;
  std::map<int, OpenPopup> currentPopups;
  std::map<OverlayType, OpenOverlay> currentOverlays;
  int overlayRequests_ = 0;
};

}  // namespace Vorne::Client

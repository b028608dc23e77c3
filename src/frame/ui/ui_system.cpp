/*
 * Builds the screens, popups and overlays from templates under its own object and tracks which of
 * them are open. Each show request waits one frame, builds the view, then plays its show
 * animation; the rest of the work happens in the callback at the animation's end. A new screen
 * replaces and destroys the old one there. A popup is entered in its map only at that point, but
 * an overlay at the moment of the request, so that it can be cancelled while it loads. Hiding
 * plays the view's animation first, then destroys the view and erases its entry.
 */
#include "frame/ui/ui_system.h"

#include <utility>

#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "kit/systems/custom_logger.h"
#include "platform/scene/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace Vorne::Client {

namespace {

Roz::CustomLogger& Logger() { return *GameCoordinator::Instance().logger; }

// Whoever switches input off must switch it on again on every way out, a failed load included, or
// the whole interface stays dead.
void SwitchInput(bool on) { EventSystem::Get().enabled = on; }

// A view on its way out still keeps touches from what lies beneath, but no longer acts on them.
void IgnoreTaps(const IView& view) {
  for (Button* button : view.viewObject().GetAllInChildren<Button>()) button->onClick.Clear();
}

}  // namespace

Task<> UISystem::InitializeAsync() {
  // The first screen is already a child of the root and is adopted, not created. A second call
  // must not search again, as currentScreen_ may have changed since.
  if (!std::exchange(initialized_, true)) currentScreen_ = Object().GetInChildren<BaseScreen>();
  return {};
}

void UISystem::Failed(Roz::ILogger&, const std::exception_ptr&) { throw NotImplementedException(); }

Task<> UISystem::ShutdownAsync() {
  Object().SetActive(false);
  return {};
}

template <class View>
View* UISystem::Create(const std::string& kind, const std::string& name) {
  // The kind is turned into a folder by adding "s/": "Popup" and "TaskPopup" give
  // "Popups/TaskPopup".
  if (const Template* build = Resources::Get().Find<Template>(kind + "s/" + name)) {
    SceneObject& object = Object().Instantiate(*build, name);
    if (View* view = object.Get<View>()) return view;
    // The template exists but its root lacks the view; the useless instance must not stay on
    // display.
    object.Destroy();
  }
  Logger().Error("LoadFromResources! " + kind + " not found!! " + name);
  return nullptr;
}

void UISystem::ShowScreen(ScreenType type, bool ignoreHistory, Callback onCompleted) {
  if (IsShowing(type))
    Logger().Warn(std::string("Requested same screen again while it is open: ") + NameOf(type));
  else if (onScreenTransition_)
    Logger().Warn("Already in screen transition");
  else
    ChangeScreen(type, ignoreHistory, std::move(onCompleted));
}

Task<> UISystem::ChangeScreen(ScreenType type, bool ignoreHistory, Callback onCompleted) {
  // Input and the flag change before the wait, so that a second ShowScreen in the same frame is
  // already refused.
  SwitchInput(false);
  onScreenTransition_ = true;
  const auto endTransition = [this] {
    SwitchInput(true);
    onScreenTransition_ = false;
  };

  co_await NextFrame();
  BaseScreen* screen = Create<BaseScreen>("Screen", NameOf(type));
  // The present screen stays and the history is untouched; onCompleted is not called.
  if (!screen) co_return endTransition();

  // The old screen stays beneath until the new one has fully slid in, so there is no empty display
  // between them. The lambda holds copies, since this coroutine has ended by the time it runs.
  screen->PlayShowAnimation([=, this] {
    if (currentScreen_) {
      // The type has to be read before the old screen is destroyed.
      if (!ignoreHistory) screenHistory_.push_back(currentScreen_->type());
      currentScreen_->viewObject().Destroy();
    }
    currentScreen_ = screen;
    CustomEvents::Get().OnScreenChanged.Raise(type);
    // Ending the transition before onCompleted lets that callback ask for another screen at once.
    endTransition();
    if (onCompleted) onCompleted();
  });
}

void UISystem::ShowPreviousScreen() {
  if (screenHistory_.empty()) return Logger().Info("No more previous screen");
  const ScreenType previous = screenHistory_.back();
  screenHistory_.pop_back();
  // History is ignored so that the screen being left is not recorded. With history A, B and C on
  // display, this shows B and leaves only A.
  ShowScreen(previous, true);
  CustomEvents::Get().OnScreenBack.Raise();
}

void UISystem::ShowPopup(PopupType type, PopupCallback onInstatiated, Callback onCompleted) {
  OpenPopupView(type, std::move(onInstatiated), std::move(onCompleted));
}

Task<> UISystem::OpenPopupView(PopupType type, PopupCallback onInstatiated, Callback onCompleted) {
  SwitchInput(false);
  co_await NextFrame();
  BasePopup* popup = Create<BasePopup>("Popup", NameOf(type));
  if (!popup) co_return SwitchInput(true);

  popup->PlayShowAnimation([=, this] {
    // Entered only now, when isActive is true: PlayHideAnimation does nothing on an inactive popup
    // and would never call back.
    currentPopups[popup->instanceId()] = {popup};
    SwitchInput(true);
    if (onCompleted) onCompleted();
  });
  // The animation has already set the scale to zero, so the popup is filled before it can be seen.
  if (onInstatiated) onInstatiated(*popup);
  if (const auto& audio = GameCoordinator::Instance().audioSystem) audio->Play(SoundType::UIPopupShownSFX);
}

void UISystem::HidePopup(IPopup& popup) {
  const int id = popup.instanceId();
  const auto open = currentPopups.find(id);
  if (open == currentPopups.end())
    return Logger().Info("Requested hide popup but there is no " + std::to_string(id));
  // A second request during the hide animation ends here; otherwise the popup would be animated
  // and destroyed twice.
  if (std::exchange(open->second.hiding, true)) return;

  IgnoreTaps(popup);
  // The id and the handle are copied because the popup is destroyed before its entry is erased.
  // Until then ShowsPopup stays true.
  popup.PlayHideAnimation([this, id, view = open->second.view] {
    view->viewObject().Destroy();
    currentPopups.erase(id);
  });
}

void UISystem::ShowOverlay(OverlayType type, OverlayCallback onInstantiated, OverlayCallback onCompleted) {
  if (currentOverlays.contains(type))
    Logger().Info(std::string("Requested same panel again while it is open: ") + NameOf(type));
  else
    OpenOverlayView(type, std::move(onInstantiated), std::move(onCompleted));
}

Task<> UISystem::OpenOverlayView(OverlayType type, OverlayCallback onInstantiated,
                                 OverlayCallback onCompleted) {
  // Numbers the request, as the type alone cannot tell two loads apart. Show, hide and show within
  // one frame make requests 1 and 2; the first load then finds 2 in the entry and stops, and only
  // the second builds a view.
  const int request = ++overlayRequests_;
  currentOverlays[type] = {.request = request};
  const auto isWanted = [&] {
    // The test for presence must come first, since operator[] would insert an entry for a
    // cancelled overlay.
    return currentOverlays.contains(type) && currentOverlays[type].request == request;
  };

  co_await NextFrame();
  if (!isWanted()) co_return;
  const Handle overlay = Create<BaseOverlay>("Overlay", NameOf(type));
  if (!overlay) {
    currentOverlays.erase(type);
    co_return;
  }
  // Its own hooks may have asked to hide it.
  if (!isWanted()) co_return overlay->viewObject().Destroy();

  // From here on HideOverlay plays the hide animation instead of just dropping the entry.
  currentOverlays[type].view = overlay;
  overlay->PlayShowAnimation([=] {
    overlay->OnFocus();
    // The handle is tested again because OnFocus may have destroyed the overlay.
    if (overlay && onCompleted) onCompleted(*overlay);
  });
  if (overlay && onInstantiated) onInstantiated(*overlay);
}

void UISystem::HideOverlay(OverlayType type) {
  const auto open = currentOverlays.find(type);
  if (open == currentOverlays.end())
    return Logger().Info(std::string("Requested hide panel but there is no ") + NameOf(type));
  const Handle<BaseOverlay> overlay = open->second.view;
  if (!overlay) {
    // Still loading: erasing the entry is the cancellation, which OpenOverlayView notices through
    // its request number.
    currentOverlays.erase(open);
    return;
  }
  // Activity is tested first, so an inactive overlay is not marked as hiding; its hide animation
  // would never call back to erase the entry.
  if (!overlay->isActive() || std::exchange(open->second.hiding, true)) return;

  IgnoreTaps(*overlay);
  overlay->PlayHideAnimation([this, type, overlay] {
    overlay->viewObject().Destroy();
    currentOverlays.erase(type);
  });
}

bool UISystem::IsHiding(OverlayType type) const {
  const auto open = currentOverlays.find(type);
  return open != currentOverlays.end() && open->second.hiding;
}

}  // namespace Vorne::Client

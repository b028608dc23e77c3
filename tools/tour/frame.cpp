/*
 * Photographs what surrounds the play itself: splash, popups, overlays, console and loading
 * screen. One walk launches with the backend out of reach; the other starts from the menu and
 * mostly asks for views directly. It puts each view away before going on, so that none covers a
 * later picture.
 */
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "tour.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

const TourArea startUp("frame", [](Tour& tour) {
  // Set before the launch: the delay keeps the splash up for its picture, and the failure then
  // brings the error popup.
  tour.transport->latencySeconds = 2;
  tour.transport->reachable = false;
  tour.Launch();
  tour.Shoot("SplashScreen", 0.1);
  tour.WaitFor("ErrorPopup");
  tour.Shoot("TryAgain");
});

const TourArea menu("frame", [](Tour& tour) {
  tour.LaunchToMenu(12);
  tour.Shoot("MainMenuScreen");
  tour.Shoot("CurrencyOverlay");

  UISystem& ui = *tour.Coordinator().UISystem;
  ui.ShowPopup(PopupType::ErrorPopup);
  tour.Shoot("ErrorPopup");
  tour.Tap("ErrorPopup/Close");

  ui.ShowPopup(PopupType::GeneralPopup, [](IPopup& popup) {
    const auto dismiss = GeneralPopup::Dismiss;
    popup.As<GeneralPopup>().SetContent("Are you sure?", "Team will be deleted!", dismiss, "Yes", dismiss,
                                        "No", dismiss);
  });
  tour.Shoot("GeneralPopup");
  tour.Tap("GeneralPopup/Negative");

  ShowNotice({.message = "You don't have enough coins!", .size = {{1200, 600}}});
  tour.Shoot("Notice");
  tour.Tap("GeneralPopup/Close");

  ui.ShowOverlay(OverlayType::LoadingOverlay);
  tour.Shoot("LoadingOverlay");
  ui.HideOverlay(OverlayType::LoadingOverlay);

  Log::Warning("The tour opens the console.");
  // All three fingers are down before the first is lifted, since it is the joint touch that opens
  // the console.
  for (int finger = 0; finger < 3; ++finger) Input::Get().Press(finger, {0, 0});
  for (int finger = 0; finger < 3; ++finger) Input::Get().Release(finger, {0, 0});
  tour.Shoot("DebugConsole");
  tour.Tap("DebugConsole/Close");

  // Slows the replies so the loading screen stays long enough to be caught, then drops the delay
  // for the way back.
  tour.transport->latencySeconds = 2;
  tour.Tap("MainViewPanel/Play");
  tour.Shoot("LoadingScreen");
  tour.transport->latencySeconds = 0;
  tour.WaitForScreen(ScreenType::GameplayScreen);
  tour.Tap("HeaderOverlay/Back");
  tour.WaitForScreen(ScreenType::MainMenuScreen);
  tour.Shoot("MainViewPanel");
});

}  // namespace

}  // namespace Vorne::Testing

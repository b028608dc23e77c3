/*
 * Drives the UI from the main menu through Ui() calls and simulated touches, covering screen
 * changes, overlays, popups, the feedback mail, the debug console and screen insets. Screens,
 * popups and overlays come and go over several frames, so the tests let time pass before they look
 * at the scene tree or at what can be tapped. Whether the Play button can be tapped serves as the
 * usual sign that nothing blocks the menu. NotchedPhone launches the game itself because the
 * insets are set before the menu is built.
 */
#include "frame/game_test.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/safe_area.h"
#include "kit/backend/nakama_system.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/device/screen.h"
#include "platform/scene/resources.h"
#include "platform/ui/event_system.h"

namespace Vorne::Client {

namespace {

using testing::ElementsAre;

struct UiFramework : MenuTest {
  template <class View>
  static size_t Count() {
    return World::Get().Root().GetAllInChildren<View>().size();
  }
  // Counts by name among the direct children, so that a second copy of the overlay shows up and
  // not just its presence.
  size_t LoadingOverlays() const {
    return std::ranges::count(Ui().Object().Children(), "LoadingOverlay", &SceneObject::name);
  }
  bool CanPlay() const { return game.CanTap(*game.Find("MainViewPanel/Play")); }
};

TEST_F(UiFramework, OneScreenChangeAtATimeAndAHistoryToGoBackThrough) {
  std::vector<std::string> heard;
  CustomEvents::Get().OnScreenChanged.Add([&](ScreenType type) { heard.push_back(NameOf(type)); });
  CustomEvents::Get().OnScreenBack.Add([&] { heard.push_back("back"); });

  // Three of these four calls come to nothing: there is no screen to go back to, the main menu is
  // already showing, and the last arrives while a change is under way. Refused calls do not run
  // their callbacks either, as the list at the end shows.
  Ui().ShowPreviousScreen();
  Ui().ShowScreen(ScreenType::MainMenuScreen, false, [&] { heard.push_back("same screen"); });
  Ui().ShowScreen(ScreenType::SplashScreen, false, [&] { heard.push_back("shown"); });
  Ui().ShowScreen(ScreenType::LoadingScreen, false, [&] { heard.push_back("second change"); });
  game.Wait(0.1);
  // Midway the old and the new screen both exist, and input is off so that neither can be tapped.
  EXPECT_EQ(Count<BaseScreen>(), 2u);
  EXPECT_FALSE(EventSystem::Get().enabled);

  game.WaitForScreen(ScreenType::SplashScreen);
  EXPECT_EQ(Count<BaseScreen>(), 1u);
  EXPECT_THAT(Ui().screenHistory(), ElementsAre(ScreenType::MainMenuScreen));
  Ui().ShowPreviousScreen();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  // Going back takes the entry out of the history and does not add the screen being left.
  EXPECT_THAT(Ui().screenHistory(), ElementsAre());
  EXPECT_THAT(heard, ElementsAre("SplashScreen", "shown", "back", "MainMenuScreen"));
}

TEST_F(UiFramework, AMissingTemplateIsLoggedAndLeavesTheGamePlayable) {
  Resources::Get().Remove("Screens/SplashScreen");
  Resources::Get().Remove("Overlays/LoadingOverlay");
  // This template exists but builds an object without a popup on it, which must be reported the
  // same way as a missing one.
  Resources::Get().Register<Template>("Popups/ErrorPopup", [](SceneObject&) {});

  Ui().ShowScreen(ScreenType::SplashScreen, true, [] { FAIL(); });
  game.Wait(0.1);
  // A failed change has to switch input back on, otherwise the menu would stay dead.
  EXPECT_TRUE(CanPlay());
  Ui().ShowPopup(PopupType::ErrorPopup, [](IPopup&) { FAIL(); });
  Ui().ShowOverlay(OverlayType::LoadingOverlay, [](IOverlay&) { FAIL(); });
  game.Wait(0.1);
  for (const char* what : {"Screen not found!! SplashScreen", "Popup not found!! ErrorPopup",
                           "Overlay not found!! LoadingOverlay"})
    EXPECT_TRUE(game.log.Contains(std::string("LoadFromResources! ") + what));
  game.PlayDay();
}

TEST_F(UiFramework, AnOverlayIsOpenFromItsRequestOn) {
  // Each letter shows or hides it; a dot is a frame.
  for (const auto& [script, left] :
       {std::pair{"ss", 1u}, {"ss.h", 0u}, {"sh", 0u}, {"shs", 1u}, {"s.hs", 1u}, {"h", 0u}}) {
    SCOPED_TRACE(script);
    // The three added frames let a pending request finish before the count.
    for (const char step : std::string(script) + "...") {
      if (step == 's') Ui().ShowOverlay(OverlayType::LoadingOverlay);
      if (step == 'h') Ui().HideOverlay(OverlayType::LoadingOverlay);
      if (step == '.') game.Step();
    }
    EXPECT_EQ(LoadingOverlays(), left);
    EXPECT_EQ(CanPlay(), left == 0);
    // The scripts share one game, so each must leave the overlay hidden for the next.
    Ui().HideOverlay(OverlayType::LoadingOverlay);
  }
}

TEST_F(UiFramework, AnOverlayHiddenOnItsWayInNeverArrives) {
  Ui().ShowOverlay(OverlayType::TournamentsOverlay, {}, [](IOverlay&) { FAIL(); });
  game.Wait(0.1);
  // Makes sure the overlay is in the scene but still on its way in; otherwise the test would not
  // cover a hide in mid-entry.
  ASSERT_TRUE(game.Find("TournamentsOverlay"));
  Ui().HideOverlay(OverlayType::TournamentsOverlay);
  game.Wait(0.15);
  // A second hide while it is leaving must neither bring it back nor run the callback.
  Ui().HideOverlay(OverlayType::TournamentsOverlay);
  game.Wait(0.15);
  EXPECT_FALSE(game.Find("TournamentsOverlay"));
}

TEST_F(UiFramework, PopupsAreModalAndStackByTheirOrder) {
  // Shown first but with the higher order, so the notice shown after it must still end up
  // underneath.
  ShowNotice({.message = "Above", .sortingOrder = 51});
  ShowNotice({.title = "Title", .message = "Beneath"});
  game.Wait(0.5);
  const auto popups = World::Get().Root().GetAllInChildren<GeneralPopup>();
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_FALSE(CanPlay());
  EXPECT_FALSE(game.CanTap(*game.Find("CurrencyOverlay/Coins")));
  // Even the close button of the lower popup is out of reach until the upper one is gone.
  EXPECT_FALSE(game.CanTap(popups[1]->closeButton->Object()));

  game.Tap(popups[0]->closeButton->Object());
  game.Wait(0.5);
  EXPECT_FALSE(game.Shows("Above"));
  EXPECT_TRUE(game.Shows("Beneath") && game.Shows("Title"));
  game.Tap("GeneralPopup/Close");
  game.Wait(0.5);
  EXPECT_TRUE(CanPlay());
}

TEST_F(UiFramework, APopupStaysUntilItIsHiddenAndThenIgnoresTaps) {
  int yes = 0, no = 0;
  std::vector<AudioClipRef> sounds;
  AudioOutput::Get().played.Add([&](const AudioSource& source) { sounds.push_back(source.clip); });
  Ui().ShowPopup(PopupType::GeneralPopup, [&](IPopup& view) {
    auto& popup = view.As<GeneralPopup>();
    // The first answer hides the popup, the second only counts: pressing a button does not close
    // the popup by itself.
    popup.SetContent(
        "Sure?", [&](IPopup& own) { ++yes, Ui().HidePopup(own); }, "Yes", [&](IPopup&) { ++no; }, "No",
        nullptr);
    popup.Hide();  // Too early to count.
  });
  // That this button can be tapped proves that the Hide call inside the callback was ignored.
  game.Tap("GeneralPopup/Negative");
  EXPECT_EQ(sounds.size(), 2u) << "the popup's own sound, and the click";
  EXPECT_FALSE(game.Find("GeneralPopup/Close") || game.Find("GeneralPopup/Ribbon"));

  game.Tap("GeneralPopup/Positive");
  // The popup is still in the scene while it closes. Touching the buttons' positions directly must
  // leave both counters at one.
  for (const char* button : {"GeneralPopup/Positive", "GeneralPopup/Negative"})
    game.TapAt(game.Find(button)->Rectangle().ScreenRect().Center());
  game.Wait(0.5);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(Count<GeneralPopup>(), 0u);
}

TEST_F(UiFramework, TheErrorPopupWritesAMailWithDiagnostics) {
  Ui().ShowPopup(PopupType::ErrorPopup);
  game.Tap("ErrorPopup/ContactUs");
  ASSERT_EQ(game.host.openedUrls.size(), 1u);
  const std::string& url = game.host.openedUrls[0];
  // The mail is compared in two parts, up to the minute and from the operating system on, so the
  // seconds between them are free to differ.
  EXPECT_THAT(
      url, testing::StartsWith("mailto:support@example.com?subject=Plovaster%20Feedback&body=Please%20enter%"
                               "20your%20message%20here%0A%0A%0A%0A________%0A%0A%20DO%20NOT%20MODIFY%20THIS%"
                               "0AGame%20Name%3A%20Plovaster%20%0ADate%3A%2001%2F15%2F2027%2008%3A00%3A"));
  EXPECT_THAT(url, testing::EndsWith(
                       "%20%0AOS%3A%20Test%20OS%201.0%0AGame%20Version%3A%20v1.0.0%281%29%0AUser%20ID%3A%20" +
                       game.Coordinator().nakamaSystem->UserId() + "%20%20%0A________"));

  // Without a mail application, a notice over the error says where to write.
  game.host.opensUrls = false;
  game.Tap("ErrorPopup/ContactUs");
  EXPECT_TRUE(game.Shows("This device could not open it.\nWrite to support@example.com."));
  // The notice lies over the error popup and has to be closed first.
  game.Tap("GeneralPopup/Close");

  game.Tap("ErrorPopup/Close");
  game.Wait(0.5);
  EXPECT_TRUE(CanPlay());
}

TEST_F(UiFramework, ExactlyThreeFingersOpenTheConsoleOverEverything) {
  Log::Info("The soup is <size=9>hot");
  // Two and four fingers are tried before three; the check at the top of each round shows that the
  // earlier counts opened nothing. The fingers go down with no frame in between, so four are never
  // seen as three on the way.
  for (const int fingers : {2, 4, 3}) {
    EXPECT_FALSE(game.Shows("The soup is <size=9>hot"));
    for (int finger = 0; finger < fingers; ++finger) Input::Get().Press(finger, {540, 1300});
    game.StepFrames(4);
    for (int finger = 0; finger < fingers; ++finger) Input::Get().Release(finger, {540, 1300});
    game.StepFrames(2);
  }
  // The tag in the message appears as written instead of changing the text size.
  EXPECT_TRUE(game.Shows("The soup is <size=9>hot"));
  EXPECT_FALSE(game.CanTap(*game.Find("FooterView/Store")));
  game.Tap("DebugConsole/Close");
  EXPECT_TRUE(CanPlay());
}

using NotchedPhone = GameTest;

TEST_F(NotchedPhone, TheBarsKeepClearOfTheEdgesAndTheirBackgroundsReachThem) {
  Screen::Get().topInset = 100;
  Screen::Get().bottomInset = 50;
  game.LaunchToMenu();
  const auto rect = [&](const char* path) { return game.Find(path)->Rectangle().ScreenRect(); };
  // The bars move in by 0.66 of the inset: 66 of 100 at the top and 33 of 50 at the bottom. Screen
  // y grows upward, so the top edge is at 2160.
  EXPECT_NEAR(rect("CurrencyOverlay/Bar").Max().y, 2160 - 66, 0.1);
  EXPECT_NEAR(rect("CurrencyOverlay/Background").Max().y, 2160, 0.1);
  EXPECT_NEAR(rect("FooterView").y, 33, 0.1);
  EXPECT_NEAR(rect("FooterView/Background").y, 0, 0.1);
}

}  // namespace

}  // namespace Vorne::Client

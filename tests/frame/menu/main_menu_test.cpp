/*
 * Drives the main menu with taps, drags and waits, and reads the outcome from the scene by object
 * path. Most tests start on the home page; the one for an empty wallet launches the game itself,
 * because it must first change what the backend answers. RestingPage is the check they share: it
 * lets the pager settle, then confirms that the page's position and the footer marker both agree
 * with currentPanel.
 */
#include "content/theme/controls.h"
#include "frame/game_test.h"
#include "frame/menu/currency_overlay.h"
#include "frame/menu/main_menu_screen.h"
#include "frame/menu/scroll_rect_nested.h"
#include "frame/startup/game_system.h"
#include "frame/ui/custom_events.h"
#include "kit/backend/economy_nakama_system.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/core/json.h"

namespace Vorne::Client {

namespace {

using testing::ElementsAre;

struct MainMenu : MenuTest {
  // The page that fills the screen, which must also be the one with the focus and the footer's marker.
  PanelType RestingPage() {
    // Gives a page turn time to end; read in the middle of a slide, the page would not yet be at x
    // 0.
    game.Wait(1.2);
    MainMenuScreen& menu = game.WaitForView<MainMenuScreen>();
    // The enum value serves as index into both the panels and the footer's tabs, so the three
    // orders must stay the same.
    const int index = int(menu.currentPanel);
    EXPECT_NEAR(menu.MainMenuScreenPanels.at(index)->viewRect().ScreenRect().x, 0, 0.01);
    EXPECT_NEAR(CenterOf(*game.Find("FooterView/Highlight")).x,
                CenterOf(game.Find("FooterView/Tabs")->Child(index)).x, 0.5);
    return menu.currentPanel;
  }

  static Vec2 CenterOf(const SceneObject& object) { return object.Rectangle().ScreenRect().Center(); }
  void TapTab(const std::string& tab) { game.TapAt(CenterOf(*game.Find("FooterView/" + tab))); }
  // The stroke is centred on x 540. A negative distance moves the finger left: -180 runs from 630
  // to 450.
  void Swipe(float pixels, double seconds) {
    game.Drag({540 - pixels / 2, 1100}, {540 + pixels / 2, 1100}, seconds);
  }
  std::string Amount(const std::string& field) const {
    return game.Find("CurrencyOverlay/" + field + "/Amount")->Get<Text>()->GetText();
  }

  // Behind the game's back, and then the wallet's views are told: so each count starts as the call returns.
  void Grant(const std::string& currency, int amount) {
    const std::string body = ToJsonText({{"currencies", {{currency, amount}}}});
    game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::EconomyNakamaSystem::RpcIdGrant, body));
    // Awaited before the event is raised; otherwise the views could be told while the old balance
    // is still held.
    game.Await(game.Coordinator().economyNakamaSystem->RefreshWalletAsync());
    CustomEvents::Get().WalletUpdated.Raise();
  }
};

TEST_F(MainMenu, TheFooterTurnsToEveryPageAndOnlyHomeShowsTheWallet) {
  EXPECT_EQ(RestingPage(), PanelType::MainViewPanel);
  // Home comes third, so the wallet has to appear and then go away again within one run.
  const std::pair<PanelType, const char*> tabs[] = {{PanelType::InventoryPanel, "STORE"},
                                                    {PanelType::SettingsPanel, "SETTINGS"},
                                                    {PanelType::MainViewPanel, "HOME"},
                                                    {PanelType::LeaderboardPanel, "LEADERBOARD"},
                                                    {PanelType::TeamsPanel, "TEAMS"}};
  for (const auto& [page, label] : tabs) {
    game.OpenPage(page);
    EXPECT_EQ(RestingPage(), page);
    EXPECT_TRUE(game.Shows(label));
    EXPECT_EQ(game.Shows("HOME"), page == PanelType::MainViewPanel);
    EXPECT_EQ(game.Find("CurrencyOverlay") != nullptr, page == PanelType::MainViewPanel);
  }
}

TEST_F(MainMenu, AFlickTurnsOnePageAndASlowDragSettlesOnTheNearest) {
  struct Step {
    float pixels;
    double seconds;
    PanelType page;
  };
  // Each step goes on from the page where the last one ended. The first two stay home, one for
  // being slow (360 px/s), the other for being short (80 px). The third covers 180 px at 900 px/s
  // and turns the page. At the settings page a further swipe left finds no next page, and the last
  // stroke, though 900 px long, goes back by just one.
  const Step steps[] = {{-180, 0.5, PanelType::MainViewPanel}, {-80, 0.1, PanelType::MainViewPanel},
                        {-180, 0.2, PanelType::TeamsPanel},    {-700, 0.6, PanelType::SettingsPanel},
                        {-400, 0.1, PanelType::SettingsPanel}, {900, 0.1, PanelType::TeamsPanel}};
  for (const Step& step : steps) {
    Swipe(step.pixels, step.seconds);
    EXPECT_EQ(RestingPage(), step.page) << step.pixels << " px in " << step.seconds << " s";
  }
}

TEST_F(MainMenu, AListScrollsAlongItsAxisAndHandsTheOtherToThePager) {
  auto& list = AddScrollList<ScrollRectNested>(*game.Find("MainViewPanel"), "List", Place::Fill());
  AddRect(list.content->Object(), "Row", Place::Top(0, 9000));
  game.Step();

  // 500 px along y against 300 along x, so the list takes the whole gesture and the page stays.
  game.Drag({700, 900}, {400, 1400}, 0.2);
  EXPECT_EQ(RestingPage(), PanelType::MainViewPanel);
  EXPECT_LT(list.VerticalNormalizedPosition(), 0.95);

  list.SetVerticalNormalizedPosition(1);
  // Now x leads with 500 against 300. The position was set to exactly 1 before, so the slightest
  // scrolling would show.
  game.Drag({400, 900}, {900, 1200}, 0.2);
  EXPECT_EQ(RestingPage(), PanelType::LeaderboardPanel);
  EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 1);

  // A list that goes away under the finger does not leave the menu between two pages.
  game.OpenPage(PanelType::MainViewPanel);
  game.Press({500, 900});
  game.MoveTo({700, 900}, 0.5);
  list.Object().SetActive(false);
  game.Release();
  EXPECT_EQ(RestingPage(), PanelType::MainViewPanel);
}

TEST_F(MainMenu, HomeIsAnnouncedOncePerVisit) {
  int visits = 0;
  CustomEvents::Get().LobbyLoaded.Add([&] { ++visits; });
  // The menu is already on the home page when the listener is added, so the first call is no new
  // visit; only the return from the settings counts.
  for (const PanelType page : {PanelType::MainViewPanel, PanelType::SettingsPanel, PanelType::MainViewPanel})
    game.OpenPage(page);
  EXPECT_EQ(visits, 1);
}

TEST_F(MainMenu, TheWalletKeepsUpWithAQuickPlayer) {
  TapTab("Settings");
  TapTab("Home");
  game.Wait(1);
  EXPECT_TRUE(game.Find("CurrencyOverlay"));

  game.OpenPage(PanelType::SettingsPanel);
  TapTab("Home");
  // Three frames into the way home the player turns off to the store. An overlay whose opening
  // began in between must not remain there.
  game.StepFrames(3);
  TapTab("Store");
  game.Wait(1);
  EXPECT_FALSE(game.Find("CurrencyOverlay"));
}

TEST_F(MainMenu, CoinsCountTowardEachNewBalanceAndLeadToTheStore) {
  const Text& coins = *game.WaitForView<CurrencyOverlay>().coinsText;
  // Taken before any grant, since the text changes colour while the coins count up.
  const Color ink = coins.color;
  Grant("likes", 7);
  game.Wait(0.1);
  EXPECT_EQ(Amount("Likes"), "7");
  EXPECT_EQ(coins.color, ink);

  Grant("coins", 800);
  game.Wait(0.4);
  // The expected amounts fit a start of 100 coins: 800 more make 900, and 500 is halfway there
  // after 0.4 s. Taking 100 away then leaves 800, which is still above the 500 on display.
  EXPECT_EQ(Amount("Coins"), "500");
  EXPECT_EQ(coins.color, (Color{0, 1, 0}));

  // Still richer than the display, so the count goes on rising from where it stands.
  Grant("coins", -100);
  game.Wait(0.4);
  EXPECT_THAT(std::stoi(Amount("Coins")), testing::AllOf(testing::Gt(600), testing::Lt(800)));
  game.Wait(0.8);
  EXPECT_EQ(Amount("Coins"), "800");
  EXPECT_NEAR(coins.color.g, ink.g, 1e-5);

  game.Tap("CurrencyOverlay/Coins");
  EXPECT_EQ(RestingPage(), PanelType::InventoryPanel);
}

// Stock Nakama starts an account with an empty wallet; a currency shows up with its first grant.
using WalletBar = GameTest;
TEST_F(WalletBar, ACurrencyThatTheWalletLacksCountsAsNone) {
  game.transport->hook = [&](const Nakama::HttpRequest& request) {
    if (request.method != "GET" || request.target != "/v2/account")
      return Testing::InProcessTransport::Fault{};
    // The backend answers as usual and only the wallet is replaced. It travels as JSON text inside
    // the JSON reply, hence a string and not an object.
    Nakama::HttpResponse reply = game.transport->backend->Handle(request);
    Json account = ParseJson(reply.body);
    account["wallet"] = "{}";
    reply.body = ToJsonText(account);
    return Testing::InProcessTransport::Fault{.answer = reply};
  };
  // Launched only after the hook is set, so that the first read of the account already passes
  // through it.
  game.LaunchToMenu();
  CustomEvents::Get().WalletUpdated.Raise();
  game.Wait(1);
  for (const char* field : {"Coins", "Likes", "Stars", "Tickets"})
    EXPECT_EQ(game.Find("CurrencyOverlay/" + std::string(field) + "/Amount")->Get<Text>()->GetText(), "0")
        << field;
}

TEST_F(MainMenu, ADayLeftByTheBackButtonCanBeContinued) {
  std::vector<std::string> tracks;
  AudioOutput::Get().played.Add([&](const AudioSource& source) {
    // Only the music loops; without this test the button clicks would be listed too.
    if (source.loop) tracks.push_back(source.clip->name);
  });
  EXPECT_TRUE(game.Shows("DAY\n1"));
  EXPECT_FALSE(game.Shows("Continue"));

  game.PlayDay();
  game.Wait(0.5);
  EXPECT_FALSE(game.Find("CurrencyOverlay"));
  game.Tap("HeaderOverlay/Back");
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_EQ(RestingPage(), PanelType::MainViewPanel);
  EXPECT_TRUE(game.Shows("Continue"));
  EXPECT_THAT(Ui().screenHistory(), ElementsAre(ScreenType::MainMenuScreen, ScreenType::GameplayScreen));
  EXPECT_THAT(tracks, ElementsAre("GamePlayMusic", "LobbyMusic"));
}

TEST_F(MainMenu, ADayCanBeLeftForTheTeamsPage) {
  game.PlayDay();
  game.Coordinator().gameSystem->NavigateToTeamsFromGameplay();
  game.WaitForScreen(ScreenType::MainMenuScreen);
  EXPECT_EQ(RestingPage(), PanelType::TeamsPanel);
  EXPECT_FALSE(game.Find("CurrencyOverlay"));
  // Unlike the back button, this way out leaves no gameplay screen in the history.
  EXPECT_THAT(Ui().screenHistory(), ElementsAre(ScreenType::MainMenuScreen));
}

TEST_F(MainMenu, RepliesMayOutliveTheHomePage) {
  game.Restart();
  // The delay is set only after start-up, so that it falls on the requests that follow. The day
  // then opens while replies may still be on their way, and the five seconds let them arrive. The
  // check is in TearDown, which fails on an unhandled error.
  game.WaitUntil([&] { return game.Coordinator().analytics != nullptr; }, "start-up to end");
  game.transport->latencySeconds = 2;
  game.WaitForScreen(ScreenType::MainMenuScreen);
  game.PlayDay();
  game.Wait(5);
}

}  // namespace

}  // namespace Vorne::Client

/*
 * Moves between scenes by chaining callbacks: a scene is loaded, then its screen is shown, then
 * the hook or the music follows. Leaving a day puts the loading screen in front, and the load
 * starts from that screen's callback. The UI and audio systems are looked up at each use, so the
 * ones from the latest start-up are found.
 */
#include "frame/startup/game_system.h"

#include <array>

#include "frame/menu/main_menu_screen.h"
#include "frame/startup/audio_system.h"
#include "frame/startup/game_coordinator.h"
#include "frame/ui/ui_system.h"
#include "gameplay/areas/area_builder.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

namespace {

UISystem& Ui() { return *GameCoordinator::Instance().UISystem; }
void PlayMusic(SoundType track) { GameCoordinator::Instance().audioSystem->Play(track); }

}  // namespace

// The names stand in the order of SceneType: MainScene has the value 1 and gives the second entry.
// A value outside the enum makes at() throw.
const char* NameOf(SceneType type) {
  return std::array{"SplashScene", "MainScene", "GameScene"}.at(size_t(type));
}

Task<> GameSystem::LoadScene(SceneType type, std::function<void()> onLoaded) {
  co_await World::Get().LoadSceneAsync(NameOf(type));
  // Refreshed before onLoaded runs, so the callback can already use the main scene's builder.
  if (type == SceneType::MainScene) areaBuilder = World::Get().FindByType<AreaBuilder>();
  onLoaded();
}

void GameSystem::LoadMenu() {
  // The captured pointer keeps this object alive until the load is over. It requires the system to
  // be owned by a shared_ptr, as Register arranges.
  LoadScene(SceneType::MainScene, [self = shared_from_this()] {
    Ui().ShowScreen(ScreenType::MainMenuScreen, true, [self] { self->OnGameFinished(); });
    PlayMusic(SoundType::LobbyMusic);
  });
}

void GameSystem::StartGame() {
  LoadScene(SceneType::GameScene, [self = shared_from_this()] {
    Ui().ShowScreen(ScreenType::GameplayScreen, true, [self] { self->OnGameStarted(); });
    PlayMusic(SoundType::GamePlayMusic);
  });
}

void GameSystem::FinishGame() {
  Ui().ShowScreen(ScreenType::LoadingScreen, false, [self = shared_from_this()] { self->LoadMenu(); });
}

// Unlike LoadMenu, this path does not call OnGameFinished. The scroll acts on the current screen,
// so it has to wait until the main menu is shown.
void GameSystem::NavigateToTeamsFromGameplay() {
  const auto showTeamsPage = [] {
    Ui().ShowScreen(ScreenType::MainMenuScreen, true, [] {
      MainMenuScreen::ScrollCurrentScreenTo(PanelType::TeamsPanel);
      PlayMusic(SoundType::LobbyMusic);
    });
  };
  Ui().ShowScreen(ScreenType::LoadingScreen, true, [self = shared_from_this(), showTeamsPage] {
    self->LoadScene(SceneType::MainScene, showTeamsPage);
  });
}

}  // namespace Vorne::Client

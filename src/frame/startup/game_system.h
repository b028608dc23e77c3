#pragma once

#include "kit/systems/roles.h"
#include "platform/scene/handle.h"

namespace Vorne::Client {

class AreaBuilder;

enum class SceneType { SplashScene, MainScene, GameScene };

// A scene is the template "Scenes/" + its name.
const char* NameOf(SceneType type);

// Moves the game between its scenes, and shows the screen that belongs to each.
class GameSystem : public Roz::IInitializeSystem, public std::enable_shared_from_this<GameSystem> {
 public:
  // Of the main scene; stale during a day.
  Handle<AreaBuilder> areaBuilder;

  std::string Name() const override { return "GameSystem"; }
  Task<> InitializeAsync() override { return {}; }
  void Failed(Roz::ILogger&, const std::exception_ptr&) override { throw NotImplementedException(); }

  void LoadMenu();
  // Goes to the game scene; the day's data must be ready.
  void StartGame();
  // Both leave a day behind the loading screen: for the home page, or for the teams page.
  void FinishGame();
  void NavigateToTeamsFromGameplay();

 protected:
  // Told when the gameplay screen is shown, and when LoadMenu has shown the main menu.
  virtual void OnGameStarted() {}
  virtual void OnGameFinished() {}

 private:
  Task<> LoadScene(SceneType type, std::function<void()> onLoaded);
};

}  // namespace Vorne::Client

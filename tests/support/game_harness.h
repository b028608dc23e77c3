#pragma once

#include <chrono>

#include "frame/startup/game_coordinator.h"
#include "frame/ui/view_types.h"
#include "kit/backend/economy_records.h"
#include "platform/backend/backend_address.h"
#include "platform/backend/session.h"
#include "platform/sdk/local/sandbox.h"
#include "support/engine_harness.h"
#include "support/in_process_transport.h"
namespace Vorne::Nakama {
class Client;
}

namespace Vorne::Testing {

// The real game on the virtual clock, with the sandbox SDKs and a backend.
//
// A new harness has its content registered but nothing launched, so that a test can first set preferences,
// faults or the sandbox:
//
//   GameHarness game;
//   game.LaunchToMenu();
//   game.OpenPage(PanelType::SettingsPanel);
//   game.Tap("SettingsPanel/ChangeName");
class GameHarness : public EngineHarness {
 public:
  struct Def {
    Engine::Def engine = {};
    // When empty, the profile is temporary and the backend's data is kept in memory. Otherwise both are kept
    // as the game keeps them, so that it can open the folder afterwards.
    std::string profileDirectory = {};
    // Plays against that backend over HTTPS. Its replies then take no game time.
    std::string backendFile = {};
    // How long the auth tokens of the backend in the process last.
    int64_t tokenSeconds = LocalBackend::Rules::kTokenSeconds;
  };

  GameHarness() : GameHarness(Def{}) {}
  explicit GameHarness(const Def& def);
  ~GameHarness() override;

  // These keep the sandbox and the content in step with the engine.
  void StartEngine() override;
  void StopEngine() override;

  // Opens the splash scene and returns at once. Starts the engine first, if it is stopped.
  void Launch();
  // As a player who has done the tutorial and is on that day; returns when the home page is at rest. Without
  // a day the backend's record stays as it is.
  void LaunchToMenu(int day = 0);
  // As a new player; returns when the gameplay screen is up.
  void LaunchToFirstDay();
  // Quits as closing the window does, and launches again.
  void Restart();

  // Until that screen is in place and input is on.
  void WaitForScreen(Client::ScreenType screen);
  // Taps the footer's tab, and waits until the page has come to rest.
  void OpenPage(Client::PanelType page);
  // From the menu: taps the play button, and waits for the gameplay screen.
  void PlayDay();

  Client::GameCoordinator& Coordinator() const { return Client::GameCoordinator::Instance(); }
  // Of the requests sent over HTTPS, those that got no reply: the backend may have applied them or not.
  size_t UnansweredRequests() const;
  const BackendTraffic& Traffic() const;
  // The game waits for the backend: a reply is awaited, a write is still to land, or the player is not
  // signed in.
  bool AwaitsBackend() const;
  // Its last reply was none, or a server error.
  bool BackendIsAway() const;

  // How the time of every frame so far was spent: game time while the game needed nothing of the backend,
  // real time while it waited for the backend, and real time while the backend was away.
  struct TimeSpent {
    double freeGameSeconds = 0;
    std::chrono::steady_clock::duration awaitingBackend{}, backendAway{};
  };
  const TimeSpent& Spent() const { return timeSpent_; }
  // The wallet as the game has cached it.
  int64_t Wallet(const std::string& currency) const;
  // These change the player's balances as the game does, by kept writes, and return once they have landed
  // and the game's caches and views have followed.
  void Grant(const Roz::Amounts& currencies);
  void Consume(const Roz::Amounts& consumables);
  // The first such component on an active object; waits for it to appear.
  template <class T>
  T& WaitForView() {
    WaitUntil([] { return World::Get().FindByType<T>(); }, "a view to appear");
    return *World::Get().FindByType<T>();
  }

  // A client of the harness's own, for what is done behind the game's back:
  // Await(Api().GetAccountAsync(session)).
  Nakama::Client& Api() const { return *api_; }
  // The player's own account, made if need be; it can be used before the launch.
  Nakama::SessionRef SignInPlayer();
  // Somebody else. The same name is the same account.
  Nakama::SessionRef SignInOther(const std::string& username);
  // Puts that account on a day, as finishing the one before would.
  void SetDay(const Nakama::SessionRef& session, int day);

  // Null with a backend file.
  std::unique_ptr<InProcessTransport> transport;
  // Lives as long as the engine.
  std::optional<Sdk::Sandbox> sandbox;

 private:
  class HttpsTransport;

  void PassFrameTime() override;
  void KeepPaceWithRealTime();
  // Since the last frame, by what the game was doing as it began.
  void CountTimeSpent(bool away, bool awaits);
  void Equip();

  std::unique_ptr<HttpsTransport> https_;
  Nakama::BackendAddress address_;
  std::shared_ptr<Nakama::Client> api_;
  // Where the clock and real time stood when the game began to wait for the backend.
  struct Pace {
    std::chrono::steady_clock::time_point realTime;
    double gameSeconds;
  };
  std::optional<Pace> pace_;
  TimeSpent timeSpent_;
  std::chrono::steady_clock::time_point lastFrameTime_;
  double lastFrameSeconds_;
};

}  // namespace Vorne::Testing

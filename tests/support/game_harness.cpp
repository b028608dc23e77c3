/*
 * Runs the whole game against a backend, either one in the process or one over HTTPS, and offers
 * steps such as launching, opening pages and changing balances. PassFrameTime is the centre: in
 * each frame it asks what the game waits for, holds the clock to real time where a backend over
 * HTTPS is awaited, and books the time spent. The answer comes from the transport's traffic and
 * the game's pending writes. Engine, sandbox and registered content belong together, so each
 * engine start must be followed by Equip, and stopping the engine also drops the sandbox and the
 * followed requests.
 */
#include "support/game_harness.h"

#include <thread>

#include "content/register_content.h"
#include "content/startup/configuration.h"
#include "frame/menu/footer_view.h"
#include "frame/menu/main_menu_screen.h"
#include "frame/startup/constants.h"
#include "frame/startup/game_system.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/write_lanes.h"
#include "gameplay/tutorial/ftue_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/backend/client.h"
#include "platform/backend/curl_transport.h"
#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/core/strings.h"
#include "platform/core/waits.h"
#include "platform/device/preferences.h"
namespace Vorne::Testing {

using namespace Client;

// Real requests take real time, of which the virtual clock knows nothing, so the harness waits for them.
class GameHarness::HttpsTransport final : public Nakama::CurlTransport {
 public:
  using CurlTransport::CurlTransport;

  Task<Nakama::HttpResponse> Send(Nakama::HttpRequest request) override {
    const auto reply = CurlTransport::Send(std::move(request));
    traffic.Follow(reply);
    // The list holds the same reply the game awaits, so WaitForReplies can tell when it is done.
    underWay_.push_back(reply);
    return reply;
  }

  void WaitForReplies() {
    // Finished replies are erased on each pass before the list is tested. Pumping the scheduler
    // lets waiting code run on, and a request it sends joins the list and is awaited too.
    while (std::erase_if(underWay_, [](const auto& reply) { return reply.IsDone(); }), !underWay_.empty()) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Scheduler::Get().Pump();
    }
  }

  // Their engine is gone, and with it whoever waited for them.
  void ForgetReplies() {
    underWay_.clear();
    traffic.Forget();
  }

  BackendTraffic traffic;

 private:
  std::vector<Task<Nakama::HttpResponse>> underWay_;
};

namespace {

// What outlasts the run carries dates, which must make sense to the real game and to a real backend.
double StartTime(const GameHarness::Def& def) {
  if (def.profileDirectory.empty() && def.backendFile.empty()) return VirtualClock::kDefaultStart;
  return double(std::time(nullptr));
}

}  // namespace

GameHarness::GameHarness(const Def& def)
    : EngineHarness({def.engine, def.profileDirectory, StartTime(def)}),
      lastFrameTime_(std::chrono::steady_clock::now()),
      lastFrameSeconds_(clock.Seconds()) {
  if (!def.backendFile.empty()) {
    address_ = Nakama::BackendAddress::Load(def.backendFile);
    https_ = std::make_unique<HttpsTransport>(address_.certificate);
  } else {
    using Backend = LocalBackend::Backend;
    transport = std::make_unique<InProcessTransport>(
        def.profileDirectory.empty() ? Backend::Def{.seed = def.engine.seed, .tokenSeconds = def.tokenSeconds}
                                     : Backend::Def{.directory = profile.PathOf(Backend::kProfileFolder),
                                                    .tokenSeconds = def.tokenSeconds});
    address_ = {.host = "localhost", .port = 443, .key = transport->ServerKey()};
  }
  api_ = std::make_shared<Nakama::Client>("https", address_.host, address_.port, address_.key);
  // The base constructor started the engine without this class's override, so the sandbox and the
  // content are set up here, once the address they need is known.
  Equip();
}

// Members of this class are destroyed before the base's engine, so the engine is stopped here,
// while the transport and the sandbox still exist.
GameHarness::~GameHarness() { GameHarness::StopEngine(); }

void GameHarness::Equip() {
  sandbox.emplace();
  sandbox->ads.backend = address_;
  RegisterContent();
  ConfigureBackend(address_);
}

void GameHarness::StartEngine() {
  // Clears the sandbox and the traffic of a running engine, so that nothing of it reaches the new
  // one.
  StopEngine();
  EngineHarness::StartEngine();
  Equip();
}

void GameHarness::StopEngine() {
  // The engine goes first, while the sandbox it runs with is still there.
  EngineHarness::StopEngine();
  sandbox.reset();
  if (https_) https_->ForgetReplies();
  if (transport) transport->traffic.Forget();
}

// While the game waits for a real backend, the backend's time is real time: the clock must not race through
// the game's pauses between tries, nor past an outage. It may still fall behind, while a reply is awaited.
void GameHarness::PassFrameTime() {
  // Both are read before the wait for replies; afterwards the requests that kept the game waiting
  // would no longer be under way, and the frame would count as free.
  const bool away = BackendIsAway(), awaits = away || AwaitsBackend();
  if (https_) {
    https_->WaitForReplies();
    // Dropping the pace makes the next wait start a new one, so game time that ran freely in
    // between is not held against real time.
    awaits ? KeepPaceWithRealTime() : pace_.reset();
  }
  EngineHarness::PassFrameTime();
  CountTimeSpent(away, awaits);
}

void GameHarness::CountTimeSpent(bool away, bool awaits) {
  const auto now = std::chrono::steady_clock::now();
  // Both exchanges run in every frame, whichever branch follows, so a span never reaches back
  // beyond the last frame.
  const auto realTime = now - std::exchange(lastFrameTime_, now);
  const double gameSeconds = clock.Seconds() - std::exchange(lastFrameSeconds_, clock.Seconds());
  // Tested first, because `awaits` is also true while the backend is away.
  if (away)
    timeSpent_.backendAway += realTime;
  else if (awaits)
    timeSpent_.awaitingBackend += realTime;
  else
    timeSpent_.freeGameSeconds += gameSeconds;
}

void GameHarness::KeepPaceWithRealTime() {
  const auto now = std::chrono::steady_clock::now();
  if (!pace_) pace_ = {now, clock.Seconds()};
  // Game time since the pace began, with the coming frame included. If that makes 1 second and
  // only 0.7 have really passed, the thread sleeps for the other 0.3; if real time is already
  // further on, it does not sleep.
  const std::chrono::duration<double> ahead(clock.Seconds() + kFrameSeconds - pace_->gameSeconds);
  if (ahead > now - pace_->realTime)
    std::this_thread::sleep_until(pace_->realTime +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
}

void GameHarness::Launch() {
  if (!engine) StartEngine();
  World::Get().LoadScene(NameOf(SceneType::SplashScene));
}

void GameHarness::LaunchToMenu(int day) {
  if (!engine) StartEngine();
  // The day and the tutorial's key are set before the launch, so the game finds them as it starts.
  // A day of 1 leaves the backend's record alone, just as 0 does.
  if (day > 1) SetDay(SignInPlayer(), day);
  Preferences::Get().SetInt(FtueSystem::kFinishedKey, 1);
  Launch();
  WaitForScreen(ScreenType::MainMenuScreen);
  Wait(0.5);
}

void GameHarness::LaunchToFirstDay() {
  Launch();
  WaitForScreen(ScreenType::GameplayScreen);
}

void GameHarness::Restart() {
  QuitEngine();
  Launch();
}

void GameHarness::WaitForScreen(ScreenType screen) {
  const auto inPlace = [&] {
    // The test may run before the UI system exists, hence the null check. A screen still in
    // transition does not count.
    const auto& ui = Coordinator().UISystem;
    return ui && ui->IsShowing(screen) && !ui->onScreenTransition();
  };
  WaitUntil(inPlace, NameOf(screen));
}

void GameHarness::OpenPage(PanelType page) {
  constexpr double kSnapSeconds = 1;
  // The page's value is the index of its footer button; `at` throws for a page without one.
  Tap(WaitForView<FooterView>().footerButtons.at(size_t(page))->Object());
  Wait(kSnapSeconds);
}

void GameHarness::PlayDay() {
  if (WaitForView<MainMenuScreen>().currentPanel != PanelType::MainViewPanel)
    OpenPage(PanelType::MainViewPanel);
  Tap("MainViewPanel/Play");
  WaitForScreen(ScreenType::GameplayScreen);
}

size_t GameHarness::UnansweredRequests() const { return https_ ? Traffic().Unanswered() : 0; }

const BackendTraffic& GameHarness::Traffic() const { return https_ ? https_->traffic : transport->traffic; }

bool GameHarness::AwaitsBackend() const {
  if (Traffic().UnderWay() > 0) return true;
  const GameCoordinator* game = World::IsRunning() ? GameCoordinator::TryInstance() : nullptr;
  const auto nakama = game ? game->nakamaSystem : nullptr;
  // A game without a coordinator or a finished sign-in counts as waiting, so start-up is covered
  // too. Pending writes count even when no request is under way, as between two tries.
  return !nakama || !nakama->IsInitialized() || !nakama->Writes().Pending().empty();
}

bool GameHarness::BackendIsAway() const { return Traffic().BackendIsAway(); }

int64_t GameHarness::Wallet(const std::string& currency) const {
  return Coordinator().economyNakamaSystem->Balance(currency);
}

// Needs a launched game, whose own queue carries the write, while Await steps frames until it is
// done. The fresh id makes two equal grants two separate writes.
void GameHarness::Grant(const Roz::Amounts& currencies) {
  Await(Coordinator().nakamaSystem->Writes().Add(
      Roz::EconomyNakamaSystem::GrantWrite(currencies, FreshUuid(), WriteLanes::kEconomy)));
}

void GameHarness::Consume(const Roz::Amounts& consumables) {
  Await(Coordinator().nakamaSystem->Writes().Add(
      Roz::EconomyNakamaSystem::ConsumeWrite(consumables, FreshUuid(), WriteLanes::kEconomy)));
}

// Await steps the engine, so it must be running, though the game need not be launched;
// LaunchToMenu starts it first for this.
Nakama::SessionRef GameHarness::SignInPlayer() {
  return Await(api_->AuthenticateDeviceAsync(profile.DeviceId()));
}

Nakama::SessionRef GameHarness::SignInOther(const std::string& username) {
  // The device id is made from the name alone. The name is escaped there, but passed as given for
  // the username.
  return Await(api_->AuthenticateDeviceAsync("device-of-" + EscapeUrl(username), username));
}

void GameHarness::SetDay(const Nakama::SessionRef& session, int day) {
  // The day is the record's score, with a subscore of 0, and the metadata sets the likes to 0.
  Await(api_->WriteLeaderboardRecordAsync(session, Constants::USER_LEADERBOARD_GLOBAL_ID, day, 0,
                                          R"({"region":"EN","likes":0})"));
}

}  // namespace Vorne::Testing

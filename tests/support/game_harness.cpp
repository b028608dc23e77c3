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
    underWay_.push_back(CountIfUnanswered(reply, unanswered_));
    return reply;
  }

  size_t Unanswered() const { return *unanswered_; }

  void WaitForReplies() {
    while (std::erase_if(underWay_, [](const Task<>& reply) { return reply.IsDone(); }), !underWay_.empty()) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Scheduler::Get().Pump();
    }
  }

  // Their engine is gone, and with it whoever waited for them.
  void ForgetReplies() { underWay_.clear(); }

 private:
  static Task<> CountIfUnanswered(Task<Nakama::HttpResponse> reply, std::shared_ptr<size_t> count) {
    try {
      co_await reply;
    } catch (const Nakama::TransportException&) {
      ++*count;
    }
  }

  std::vector<Task<>> underWay_;
  std::shared_ptr<size_t> unanswered_ = std::make_shared<size_t>(0);
};

namespace {

// What outlasts the run carries dates, which must make sense to the real game and to a real backend.
double StartTime(const GameHarness::Def& def) {
  if (def.profileDirectory.empty() && def.backendFile.empty()) return VirtualClock::kDefaultStart;
  return double(std::time(nullptr));
}

}  // namespace

GameHarness::GameHarness(const Def& def) : EngineHarness({def.engine, def.profileDirectory, StartTime(def)}) {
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
  Equip();
}

GameHarness::~GameHarness() { GameHarness::StopEngine(); }

void GameHarness::Equip() {
  sandbox.emplace();
  sandbox->ads.backend = address_;
  RegisterContent();
  ConfigureBackend(address_);
}

void GameHarness::StartEngine() {
  StopEngine();
  EngineHarness::StartEngine();
  Equip();
}

void GameHarness::StopEngine() {
  EngineHarness::StopEngine();
  sandbox.reset();
  if (https_) https_->ForgetReplies();
}

void GameHarness::PassFrameTime() {
  if (https_) https_->WaitForReplies();
  EngineHarness::PassFrameTime();
}

void GameHarness::Launch() {
  if (!engine) StartEngine();
  World::Get().LoadScene(NameOf(SceneType::SplashScene));
}

void GameHarness::LaunchToMenu(int day) {
  if (!engine) StartEngine();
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
    const auto& ui = Coordinator().UISystem;
    return ui && ui->IsShowing(screen) && !ui->onScreenTransition();
  };
  WaitUntil(inPlace, NameOf(screen));
}

void GameHarness::OpenPage(PanelType page) {
  constexpr double kSnapSeconds = 1;
  Tap(WaitForView<FooterView>().footerButtons.at(size_t(page))->Object());
  Wait(kSnapSeconds);
}

void GameHarness::PlayDay() {
  if (WaitForView<MainMenuScreen>().currentPanel != PanelType::MainViewPanel)
    OpenPage(PanelType::MainViewPanel);
  Tap("MainViewPanel/Play");
  WaitForScreen(ScreenType::GameplayScreen);
}

size_t GameHarness::UnansweredRequests() const { return https_ ? https_->Unanswered() : 0; }

int64_t GameHarness::Wallet(const std::string& currency) const {
  return Coordinator().economyNakamaSystem->Balance(currency);
}

void GameHarness::Grant(const Roz::Amounts& currencies) {
  Await(Coordinator().nakamaSystem->Writes().Add(
      Roz::EconomyNakamaSystem::GrantWrite(currencies, FreshUuid(), WriteLanes::kEconomy)));
}

void GameHarness::Consume(const Roz::Amounts& consumables) {
  Await(Coordinator().nakamaSystem->Writes().Add(
      Roz::EconomyNakamaSystem::ConsumeWrite(consumables, FreshUuid(), WriteLanes::kEconomy)));
}

Nakama::SessionRef GameHarness::SignInPlayer() {
  return Await(api_->AuthenticateDeviceAsync(profile.DeviceId()));
}

Nakama::SessionRef GameHarness::SignInOther(const std::string& username) {
  return Await(api_->AuthenticateDeviceAsync("device-of-" + EscapeUrl(username), username));
}

void GameHarness::SetDay(const Nakama::SessionRef& session, int day) {
  Await(api_->WriteLeaderboardRecordAsync(session, Constants::USER_LEADERBOARD_GLOBAL_ID, day, 0,
                                          R"({"region":"EN","likes":0})"));
}

}  // namespace Vorne::Testing

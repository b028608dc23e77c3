/*
 * Builds the services in the order they depend on each other and drives them from launch to quit.
 * StartUp makes the logger, the container and the systems needed even offline, then asks whether
 * the backend can be reached. If so, the remaining services are registered, initialised together,
 * and the player lands in the menu or in a day. If not, or if a required service fails, an error
 * popup offers a retry, which runs StartUp again with a new logger and container.
 */
#include "frame/startup/game_coordinator.h"

#include "frame/startup/audio_system.h"
#include "frame/startup/constants.h"
#include "frame/startup/data_system.h"
#include "frame/startup/game_system.h"
#include "frame/startup/network_system.h"
#include "frame/startup/pool_system.h"
#include "frame/startup/resources_system.h"
#include "frame/startup/session_provider.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/error_popup.h"
#include "frame/ui/general_popup.h"
#include "frame/ui/ui_system.h"
#include "gameplay/day/merge_analytics_system.h"
#include "gameplay/day/merge_system.h"
#include "gameplay/tutorial/ftue_system.h"
#include "kit/adapters/dive_system.h"
#include "kit/adapters/dont_destroyer.h"
#include "kit/adapters/firebase_system.h"
#include "kit/backend/economy_nakama_system.h"
#include "kit/backend/leaderboards_nakama_system.h"
#include "kit/backend/nakama_system.h"
#include "kit/backend/team_nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "kit/systems/systems.h"
#include "platform/core/strings.h"
#include "platform/core/waits.h"
#include "platform/device/screen.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "services/accounts/apple_system.h"
#include "services/accounts/custom_facebook_system.h"
#include "services/accounts/social_connect_system.h"
#include "services/ads/iron_source_system.h"
#include "services/attribution/adjust_system.h"
#include "services/notifications/in_app_review_system.h"
#include "services/notifications/local_notification_system.h"
#include "services/notifications/one_signal_system.h"
#include "services/notifications/reminder_system.h"
#include "services/store/iap_system.h"

namespace Vorne::Client {

namespace {

// The aliasing constructor shares the ownership the component already has while pointing at the
// concrete type. Making a separate shared_ptr from the raw pointer would give the component a
// second owner and destroy it twice.
template <class Service>
std::shared_ptr<Service> Share(Service& component) {
  return {component.shared_from_this(), &component};
}

// Builds a service and gives it the next place in the container's order.
template <class Service, class... Args>
std::shared_ptr<Service> Register(Roz::Systems& systems, Args&&... args) {
  // The container and the caller hold the same object. Nothing is initialised here; that happens
  // in the container's pass or by an explicit call.
  auto service = std::make_shared<Service>(std::forward<Args>(args)...);
  systems.Add(service);
  return service;
}

}  // namespace

// The handle is stored with the world, so the search by type runs only while that handle tests
// false. A search that finds nothing is simply repeated on the next call.
GameCoordinator* GameCoordinator::TryInstance() {
  auto& cached = World::Get().Shared<Handle<GameCoordinator>>();
  if (!cached) cached = World::Get().FindByType<GameCoordinator>();
  return cached.Get();
}

// TryInstance may give null; going through a Handle turns that into an exception, where
// dereferencing the plain pointer would be undefined behaviour.
GameCoordinator& GameCoordinator::Instance() { return *Handle(TryInstance()); }

Task<> GameCoordinator::StartUp() {
  // Service objects survive scene changes, so those of a previous attempt must be removed before
  // new ones are made. On the first start the list is empty and nothing happens.
  DropServiceObjects();
  // Comes before the rest, because the container and many of the systems take the logger when they
  // are built.
  logger = std::make_shared<Roz::CustomLogger>();
  systems = std::make_shared<Roz::Systems>("ROZ", logger);
  Register<Roz::CustomFirebaseSystem>(*systems);

  resourcesSystem = Register<ResourcesSystem>(*systems);
  // Awaited here instead of being left to the container's pass: the reachability check below reads
  // the backend's host from the configuration this system holds.
  co_await resourcesSystem->InitializeAsync();

  // The UI system is a component already present in the world, so it is found rather than made,
  // and has to be added to the container by hand.
  UISystem = Share(*Handle(World::Get().FindByType<Client::UISystem>()));
  systems->Add(UISystem);
  co_await UISystem->InitializeAsync();

  networkSystem = Register<NetworkSystem>(*systems, logger);
  co_await networkSystem->InitializeAsync();

  if (networkSystem->IsReachable()) {
    RegisterOnlineSystems();
    InitializeSystems();
  } else {
    // The container is new on each attempt, so this pass covers just the four systems added above:
    // Firebase, resources, UI and network.
    co_await systems->InitializeAsync();
    ShowNoInternetPopup();
  }
}

// Reads the settings and registers the services without initialising them. The order is a
// dependency order: constructors receive the pointers as they are at that moment, so a service
// moved above one it takes would be given null, or the object of an earlier attempt. The backend
// system therefore precedes the economy, and the economy precedes the store, the ads and the merge
// system.
void GameCoordinator::RegisterOnlineSystems() {
  const MergeEditorData& configuration = resourcesSystem->MergeData();
  const Environment& env = configuration.GetActiveEnvironment();
  const ServiceSettings& services = resourcesSystem->Services();
  // The device id is captured by value, so a sign-in that happens later does not need to go back
  // to the resources system.
  const Roz::AuthorizerFunc sessionProvider = [deviceId =
                                                   resourcesSystem->DeviceId()](Nakama::Client& client) {
    return RestoreOrSignIn(client, deviceId);
  };
  const Roz::DiveSystem::Def dive{.appToken = services.analyticsAppToken,
                                  .hashKey = services.analyticsHashKey,
                                  .apiURL = services.analyticsApiUrl,
                                  .analyticsURL = services.analyticsEventsUrl,
                                  .gameVersion = configuration.clientVersion,
                                  .gameBuildNumber = configuration.buildNumber,
                                  .environment = Sdk::AnalyticsService::Environment::Production,
                                  .hasIdentityConsent = true,
                                  .showsInfoLogs = true};
  const AdjustSystem::Def attribution{.appToken = services.attributionAppToken,
                                      .environment = AdjustSystem::Environment::Production,
                                      .logLevel = AdjustSystem::LogLevel::Verbose,
                                      .sendInBackground = false,
                                      .eventBuffering = false,
                                      .launchDeferredDeeplink = true};
  // The region ids are function calls evaluated here, so the list keeps the regions as they stand
  // at registration.
  const std::vector<std::string> boards{
      Constants::USER_LEADERBOARD_GLOBAL_ID, Constants::USER_LEADERBOARD_REGION_ID(),
      Constants::TEAM_LEADERBOARD_GLOBAL_ID, Constants::TEAM_LEADERBOARD_REGION_ID()};

  dataSystem = Register<DataSystem>(*systems);
  nakamaSystem = Register<Roz::NakamaSystem>(*systems, logger, "https", env.host, env.port, env.key,
                                             sessionProvider, KeepSession);
  // The writes still reach the backend, but a game that closes now loses those not yet acknowledged.
  cannotKeep_ = nakamaSystem->Writes().CannotKeep.Subscribe([] {
    ShowNotice({.title = "No Room Left",
                .message = "This device has no room to keep your progress. Free up some space, so that "
                           "nothing is lost when the game closes.",
                .size = {{1200, 700}},
                .sortingOrder = 99});
  });
  teamNakamaSystem = Register<Roz::TeamNakamaSystem>(*systems, nakamaSystem);
  economyNakamaSystem = Register<Roz::EconomyNakamaSystem>(*systems, nakamaSystem);
  // The wallet's views follow what the economy learns by itself: kept writes that land, and late purchases.
  walletChanges_ = economyNakamaSystem->Changed.Subscribe([] { CustomEvents::Get().WalletUpdated.Raise(); });
  IAPSystem = Register<Client::IAPSystem>(*systems, economyNakamaSystem, logger);
  IronSourceSystem = Register<Client::IronSourceSystem>(*systems, nakamaSystem, economyNakamaSystem, logger,
                                                        env.ironSourceAndroidId, env.ironSourceiOSId);
  diveSystem = Register<Roz::CustomeDiveSystem>(*systems, dive, nakamaSystem, logger);
  adjustSystem = Register<AdjustSystem>(*systems, nakamaSystem, attribution);
  localNotificationSystem = Register<LocalNotificationSystem>(*systems, Sdk::Notifications::Get(), logger);
  reminderSystem_ = Register<Client::ReminderSystem>(*systems, logger);
  oneSignalSystem = Register<OneSignalSystem>(*systems, env.oneSignalAndroidId, env.oneSignaliOSId);
  gameSystem = Register<GameSystem>(*systems);
  facebooksystem = Register<CustomFacebooksystem>(*systems, nakamaSystem, logger);
  // A component is created by its scene object and cannot take constructor arguments through
  // CreateServiceObject. Its dependencies arrive through SetUp instead, before it joins the
  // container, so that they are in place when the pass initialises it.
  appleSystem = CreateServiceObject<AppleSystem>("AppleSystem");
  appleSystem->SetUp(nakamaSystem, logger);
  systems->Add(appleSystem);
  leaderboardsNakamaSystem = Register<Roz::LeaderboardsNakamaSystem>(*systems, nakamaSystem, boards);
  // Must follow both sign-in services, because the provider list copies their pointers.
  socialConnectSystem = std::make_shared<SocialConnectSystem>(
      nakamaSystem, logger, std::vector<std::shared_ptr<IPlatformProvider>>{facebooksystem, appleSystem});
  mergeSystem = Register<MergeSystem>(*systems, nakamaSystem, economyNakamaSystem, logger);
  poolSystem = CreateServiceObject<PoolSystem>("PoolObjects");
  systems->Add(poolSystem);
  audioSystem = CreateServiceObject<AudioSystem>("AudioSystem");
  audioSystem->SetUp(resourcesSystem->GetSoundInfo(), logger);
  systems->Add(audioSystem);
  ftueSystem_ = Register<Client::FtueSystem>(*systems, logger);
  inAppReviewSystem = Register<InAppReviewSystem>(*systems, logger);
}

template <class Service>
std::shared_ptr<Service> GameCoordinator::CreateServiceObject(std::string name) {
  SceneObject& object = World::Get().Scene().CreateChild(std::move(name));
  // Recorded before any component is added, so DropServiceObjects can still find the object if
  // adding one throws.
  serviceObjects_.push_back(object);
  object.Add<Roz::DontDestroyer>();
  return Share(object.Add<Service>());
}

void GameCoordinator::DropServiceObjects() {
  // The exchange empties the member before the first object is destroyed, so the loop walks a list
  // nobody else can change and a second call finds nothing to do.
  for (const auto& object : std::exchange(serviceObjects_, {})) object->Destroy();
}

// Runs the container's pass, then does the work that needs its results: the signed-in user is
// passed on, the remote configuration is requested and the first screen is chosen. It needs
// RegisterOnlineSystems to have run, as it uses the services made there without testing them for
// null.
Task<> GameCoordinator::InitializeSystems() {
  Screen::Get().targetFrameRate = 60;
  co_await systems->InitializeAsync();
  // The pass has logged why. Without these there is no player, no wallet, or no telling where to begin.
  if (!nakamaSystem->IsInitialized() || !economyNakamaSystem->IsInitialized() ||
      !ftueSystem_->IsInitialized())
    co_return ShowNoInternetPopup();

  // The user's identity exists only after the backend system is initialised, so these calls must
  // stay below the check.
  systems->Analytics->SetUser(*nakamaSystem);
  systems->CrashLog->SetCrashLogUser(*nakamaSystem);
  oneSignalSystem->SetUserId(nakamaSystem->UserId());
  Sdk::AnalyticsService::Get().RecordLaunch();
  // The callback holds a handle instead of the bare pointer, so a response that arrives after the
  // coordinator is gone is ignored.
  diveSystem->FetchRemoteConfig([self = Handle(this)](const Sdk::RemoteConfigResponse& response) {
    if (self) self->CheckVersion(response);
  });
  analytics = std::make_shared<MergeAnalyticsSystem>(systems->Analytics, diveSystem);
  // The logger is made first of all and analytics last, so the two can be joined only here.
  logger->AnalyticsSystem = analytics;
  IronSourceSystem->InitATTProcess();

  // A player who has not finished the tutorial skips the menu and goes straight into a day.
  if (ftueSystem_->IsFtueFinished())
    gameSystem->LoadMenu();
  else
    mergeSystem->StartGame();
}

// Shows the update popup when this build is older than the minimum in the remote configuration.
// With a minimum of " 42 ", trimmed to 42, build 41 gets the popup and build 42 does not. A
// missing entry sets no minimum, and one that is not a whole number is logged and otherwise
// ignored.
void GameCoordinator::CheckVersion(const Sdk::RemoteConfigResponse& remoteConfigResponse) {
  const auto entry = remoteConfigResponse.RemoteConfig.find(Constants::DIVE_KEY_MINIMUM_BUILD_NUMBER);
  if (entry == remoteConfigResponse.RemoteConfig.end()) return;
  const auto minimum = ParseInteger(Trim(entry->second));
  if (!minimum) return logger->ErrorFormat("{0} is not a whole number: {1}", entry->first, entry->second);
  if (resourcesSystem->MergeData().buildNumber >= *minimum) return;

  UISystem->ShowPopup(PopupType::GeneralPopup, [](IPopup& view) {
    auto& popup = view.As<GeneralPopup>();
    popup.SetSize(1000, 600);
    popup.SetContent("Please Update the game!", nullptr);
    popup.SetSortingOrder(999);
  });
}

// Serves both the offline start and a failed initialisation. It relies on the logger, the UI
// system and the network system, which StartUp has built before either caller gets here.
void GameCoordinator::ShowNoInternetPopup() {
  logger->Info("Network is not reachable");
  // After a failed retry the splash screen may still be up, and is then not shown again.
  if (!UISystem->IsShowing(ScreenType::SplashScreen)) UISystem->ShowScreen(ScreenType::SplashScreen, true);
  UISystem->ShowPopup(PopupType::ErrorPopup, [this](IPopup& view) {
    auto& popup = view.As<ErrorPopup>();
    // Closing it would leave the player with nothing to press.
    popup.close->Object().SetActive(false);
    const auto retry = [this, &popup] {
      // It could not be hidden yet, and would stay for a second tap.
      if (!popup.isActive()) return;
      // Checked before the popup is hidden, so a try without a connection leaves the button in
      // place for the next one.
      if (!networkSystem->IsReachable()) return logger->Warn("Network is still not reachable");
      popup.Hide();
      StartUp();
    };
    popup.SetCustomButton(retry, "Try Again!");
  });
}

void GameCoordinator::OnApplicationFocus(bool hasFocus) {
  // Focus can change before the online services are registered, or while the game is offline, when
  // there is no reminder system yet.
  if (reminderSystem_) reminderSystem_->EvaluateReminders(hasFocus);
}

// Quitting can happen at any stage of start-up, so each service is tested before use. The last
// send is requested before the container is told to shut down.
void GameCoordinator::OnApplicationQuit() {
  if (UISystem) UISystem->Object().SetActive(false);
  // What the backend has yet to acknowledge gets one more try before the game goes; the rest waits in the
  // profile for the next start.
  if (nakamaSystem && nakamaSystem->IsInitialized())
    Engine::Get().HoldQuitFor(IgnoreFailure(nakamaSystem->Writes().SendNow()));
  if (systems) systems->ShutdownAsync();
}

}  // namespace Vorne::Client

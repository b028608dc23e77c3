/*
 * Brings up the desktop game from its Def. The members are initialised in the order of their
 * declaration, each using earlier ones, and the constructor's body then completes the sandbox,
 * icon, content and backend before it loads the first scene.
 */
#include "app/desktop_game.h"

#include "content/register_content.h"
#include "content/startup/configuration.h"
#include "content/theme/art.h"
#include "frame/startup/game_system.h"
#include "local_backend/backend.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

namespace {

constexpr const char* kAppName = "plovaster";
constexpr int kIconPixels = 128;

std::unique_ptr<LocalBackend::Server> StartLocalBackend(const Profile& profile, Clock& clock) {
  return std::make_unique<LocalBackend::Server>(
      LocalBackend::Server::Def{.directory = profile.PathOf(LocalBackend::Backend::kProfileFolder)}, clock);
}

}  // namespace

// Without a given backend the address is read from the started server's file, so server_ has to
// come before address_, and profile_ before both. With one, server_ stays null and is not touched.
DesktopGame::DesktopGame(const Def& def)
    : profile_(def.profileDirectory.empty() ? Profile::DefaultDirectory(kAppName) : def.profileDirectory),
      server_(def.backend ? nullptr : StartLocalBackend(profile_, clock_)),
      address_(def.backend ? *def.backend : Nakama::BackendAddress::Load(server_->AddressFile())),
      transport_(address_.certificate),
      engine_({.seed = FreshSeed(),
               .window = def.window,
               .audio = AudioOutput::Kind::Speakers,
               .keyringService = def.profileDirectory.empty() ? kAppName : ""}) {
  sandbox_.emplace();
  sandbox_->ads.backend = address_;
  engine_.GetWindow()->SetIcon(Art("window_icon")->paint(kIconPixels, kIconPixels));
  RegisterContent();
  ConfigureBackend(address_);
  World::Get().LoadScene(NameOf(SceneType::SplashScene));
}

}  // namespace Vorne::Client

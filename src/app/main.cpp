/*
 * Parses the options and plays the game on the named backend, or on a local server that it starts
 * itself. Play keeps all it needs as locals, and their order matters: later ones use earlier ones
 * and are destroyed before them, so the engine goes ahead of the sandbox, the transport and the
 * server.
 */
#include <optional>

#include "content/register_content.h"
#include "content/startup/configuration.h"
#include "content/theme/art.h"
#include "frame/startup/game_system.h"
#include "local_backend/backend.h"
#include "local_backend/server.h"
#include "platform/backend/curl_transport.h"
#include "platform/core/clock.h"
#include "platform/core/command_line.h"
#include "platform/core/random.h"
#include "platform/device/host.h"
#include "platform/device/profile.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "platform/sdk/local/sandbox.h"

using namespace Vorne;

namespace {

struct Options {
  std::string profileDirectory;
  // The local backend is started when there is none.
  std::optional<Nakama::BackendAddress> backend;
  Window::Def window{.title = "Plovaster"};
};

int Play(const Options& options) {
  // A profile named by hand keeps its secrets to itself.
  const bool ownProfile = options.profileDirectory.empty();
  RealClock clock;
  DesktopHost host;
  Profile profile(ownProfile ? Profile::DefaultDirectory("plovaster") : options.profileDirectory);

  // Stays empty when a backend is given, so that no server is started for it.
  std::optional<LocalBackend::Server> server;
  if (!options.backend)
    server.emplace(
        LocalBackend::Server::Def{.directory = profile.PathOf(LocalBackend::Backend::kProfileFolder)}, clock);
  // The server exists exactly when options.backend is empty, so the branch taken has a value to
  // read. The address file comes from the server, which therefore has to be constructed first.
  const auto address = server ? Nakama::BackendAddress::Load(server->AddressFile()) : *options.backend;
  Nakama::CurlTransport transport(address.certificate);

  // Made after the engine, and still there while the engine takes the scene down.
  std::optional<Sdk::Sandbox> sandbox;
  Engine engine({.seed = FreshSeed(),
                 .window = options.window,
                 .audio = AudioOutput::Kind::Speakers,
                 .keyringService = ownProfile ? "plovaster" : ""});
  sandbox.emplace();
  sandbox->ads.backend = address;

  constexpr int kIconPixels = 128;
  engine.GetWindow()->SetIcon(Client::Art("window_icon")->paint(kIconPixels, kIconPixels));
  // Content and backend are set up before the first scene is loaded, and the loop starts last.
  Client::RegisterContent();
  Client::ConfigureBackend(address);
  World::Get().LoadScene(NameOf(Client::SceneType::SplashScene));
  engine.Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Parse writes into these fields directly; a flag that is left out keeps the default.
  Options options;
  std::string backendFile;

  CommandLine commandLine("plovaster", "run a restaurant by merging food");
  commandLine.AddText("--profile", "DIR", "where the player's local state is kept", options.profileDirectory);
  commandLine.AddText("--backend", "FILE", "the backend to play on, in place of the built-in one",
                      backendFile);
  commandLine.AddSize("--size", "the window's size (480x960)", options.window.size.x, options.window.size.y);
  commandLine.Parse(argc, argv);
  // An unreadable backend file is refused here like a wrong flag, before Play has built anything.
  try {
    if (!backendFile.empty()) options.backend = Nakama::BackendAddress::Load(backendFile);
  } catch (const Exception& error) {
    commandLine.Refuse(error.what());
  }

  return commandLine.Run([&] { return Play(options); });
}

#include <cstdio>

#include "platform/core/clock.h"
#include "platform/core/command_line.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/host.h"
#include "platform/device/profile.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "sandbox_scene.h"

using namespace Vorne;

int main(int argc, char** argv) {
  std::string profileDirectory;
  CommandLine commandLine("board-sandbox", "try the board without days, orders or a backend");
  commandLine.AddText("--profile", "DIR", "where the engine keeps its local state", profileDirectory);
  commandLine.Parse(argc, argv);

  return commandLine.Run([&] {
    Log::SetSink([](const Log::Line& line) { std::fprintf(stderr, "%s\n", line.text.c_str()); });
    RealClock clock;
    DesktopHost host;
    Profile profile(profileDirectory.empty() ? Profile::DefaultDirectory("plovaster-board-sandbox")
                                             : profileDirectory);
    Engine engine({.seed = FreshSeed(), .window = Window::Def{.title = "Board sandbox"}});
    World::Get().Scene().Instantiate(Client::BuildSandboxScene, "Sandbox");
    engine.Run();
    return 0;
  });
}

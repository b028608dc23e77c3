#include <cstdio>

#include "content/theme/popup_frame.h"
#include "platform/core/clock.h"
#include "platform/core/command_line.h"
#include "platform/core/random.h"
#include "platform/device/host.h"
#include "platform/device/profile.h"
#include "platform/engine.h"
#include "platform/scene/world.h"

using namespace Vorne;

int main(int argc, char** argv) {
  std::string profileDirectory;
  Window::Def window{.title = "Plovaster"};

  CommandLine commandLine("plovaster", "run a restaurant by merging food");
  commandLine.AddText("--profile", "DIR", "where the player's local state is kept", profileDirectory);
  commandLine.Add("--size", "WxH", "the window's size (480x960)", [&](const std::string& value) {
    char extra;
    return std::sscanf(value.c_str(), "%5dx%5d%c", &window.size.x, &window.size.y, &extra) == 2 &&
           window.size.x >= 90 && window.size.y >= 180;
  });
  commandLine.Parse(argc, argv);

  return commandLine.Run([&] {
    // A profile named by hand keeps its secrets to itself.
    const bool ownProfile = profileDirectory.empty();
    RealClock clock;
    DesktopHost host;
    Profile profile(ownProfile ? Profile::DefaultDirectory("plovaster") : profileDirectory);
    Engine engine({.seed = FreshSeed(),
                   .window = window,
                   .audio = AudioOutput::Kind::Speakers,
                   .keyringService = ownProfile ? "plovaster" : ""});
    Client::AddBackdrop(World::Get().Scene());
    Client::AddRibbon(World::Get().Scene(), Place::Center({700, 150}), "Plovaster");
    engine.Run();
    return 0;
  });
}

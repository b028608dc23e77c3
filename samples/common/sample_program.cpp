/*
 * Runs one scene as a desktop program. Run parses the flags, then builds the clock, host, profile,
 * sandbox and engine as locals, which are destroyed in reverse, so the engine goes first.
 */
#include "common/sample_program.h"

#include <cstdio>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/host.h"
#include "platform/engine.h"
#include "platform/scene/world.h"
#include "platform/sdk/local/sandbox.h"

namespace Vorne::Samples {

// commandLine is declared before name_ and so initialised first, while name has not been moved
// from yet.
SampleProgram::SampleProgram(std::string name, std::string summary)
    : commandLine(name, std::move(summary)), name_(std::move(name)) {
  commandLine.AddText("--profile", "DIR", "where the local state is kept", profileDirectory_);
}

int SampleProgram::Run(int argc, char** argv, const Template& buildScene) {
  commandLine.Parse(argc, argv);
  return commandLine.Run([&] {
    Log::SetSink([](const Log::Line& line) { std::fprintf(stderr, "%s\n", line.text.c_str()); });
    RealClock clock;
    DesktopHost host;
    // Without the flag each sample gets a directory by its name, such as plovaster-kit-demo.
    Profile profile(profileDirectory_.empty() ? Profile::DefaultDirectory("plovaster-" + name_)
                                              : profileDirectory_);
    Sdk::Sandbox sandbox;
    Engine engine({.seed = FreshSeed(), .window = Window::Def{.title = name_}});
    World::Get().Scene().Instantiate(buildScene, name_);
    engine.Run();
    return 0;
  });
}

}  // namespace Vorne::Samples

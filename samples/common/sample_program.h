#pragma once

#include "platform/core/command_line.h"
#include "platform/scene/scene_object.h"

namespace Vorne::Samples {

// What every sample's main() does: a window on one scene, with the sandbox SDKs and the whole engine log on
// the terminal.
class SampleProgram {
 public:
  SampleProgram(std::string name, std::string summary);

  // A sample adds its own flags here.
  CommandLine commandLine;

  // Answers the exit code.
  int Run(int argc, char** argv, const Template& buildScene);

 private:
  std::string name_, profileDirectory_;
};

}  // namespace Vorne::Samples

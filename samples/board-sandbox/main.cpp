/*
 * Hands the sandbox's scene builder to the shared sample runner and returns its exit code.
 */
#include "common/sample_program.h"
#include "sandbox_scene.h"

int main(int argc, char** argv) {
  Vorne::Samples::SampleProgram program("board-sandbox", "try the board without days, orders or a backend");
  return program.Run(argc, argv, Vorne::Client::BuildSandboxScene);
}

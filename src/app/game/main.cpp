/*
 * Turns the command line into a DesktopGame::Def and plays it until the player quits.
 */
#include "app/desktop_game.h"
#include "platform/core/command_line.h"

using namespace Vorne;

int main(int argc, char** argv) {
  Client::DesktopGame::Def game;
  std::string backendFile;

  CommandLine commandLine("plovaster", "run a restaurant by merging food");
  commandLine.AddText("--profile", "DIR", "where the player's local state is kept", game.profileDirectory);
  commandLine.AddText("--backend", "FILE", "the backend to play on, in place of the built-in one",
                      backendFile);
  commandLine.AddSize("--size", "the window's size (480x960)", game.window.size.x, game.window.size.y);
  commandLine.Parse(argc, argv);
  // Loaded ahead of Run, so that an unusable file is refused like a wrong flag, before a window
  // opens or a server starts.
  try {
    if (!backendFile.empty()) game.backend = Nakama::BackendAddress::Load(backendFile);
  } catch (const Exception& error) {
    commandLine.Refuse(error.what());
  }

  return commandLine.Run([&] {
    Client::DesktopGame(game).Play();
    return 0;
  });
}

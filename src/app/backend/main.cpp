/*
 * Runs the local backend until a quit signal arrives. The flags are parsed into the server's Def,
 * the quit signal is set up ahead of the server, and the port and address file are printed once
 * the server exists.
 */
#include <cstdio>

#include "local_backend/server.h"
#include "platform/core/command_line.h"
#include "platform/core/quit_signal.h"

using namespace Vorne;

int main(int argc, char** argv) {
  LocalBackend::Server::Def def;
  CommandLine commandLine("plovaster-backend", "the local backend on its own, for several players");
  commandLine.AddText("--data", "DIR", "where the database and the keys are kept (required)", def.directory);
  commandLine.AddInteger("--port", "the port on the loopback interface (any free one)", def.port, 0, 65535);
  commandLine.AddInteger("--max-connections",
                         "connections served at once (256); beyond them the one longest without a whole "
                         "request gives way, or while all are answering a newcomer is refused",
                         def.maxConnections, 1, 10000);
  // Parsed through an int and copied back after Parse. The upper bound keeps an auth token at
  // least one second shorter than a refresh token.
  int tokenSeconds = int(def.tokenSeconds);
  commandLine.AddInteger("--token-seconds", "how long a session's auth token lasts (7 days)", tokenSeconds, 1,
                         int(LocalBackend::Rules::kRefreshTokenSeconds - 1));
  commandLine.Parse(argc, argv);
  def.tokenSeconds = tokenSeconds;
  if (def.directory.empty()) commandLine.Refuse("--data is required");

  // Before any thread starts.
  const QuitSignal quit;

  return commandLine.Run([&] {
    const RealClock clock;
    const LocalBackend::Server server(def, clock);
    std::printf("Listening on %s:%d. Play with: plovaster --backend %s\n", LocalBackend::Server::kHost,
                server.Port(), server.AddressFile().c_str());
    // Output to a pipe is buffered, so without the flush a program reading this line could wait
    // until the backend ends.
    std::fflush(stdout);
    quit.Wait();
    return 0;
  });
}

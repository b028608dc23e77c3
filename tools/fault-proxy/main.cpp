// An HTTPS proxy in front of the backend program that spoils some of the requests, for the scripts that show
// how the game lives through a flaky network.

#include <cmath>
#include <cstdio>

#include "local_backend/fault_proxy.h"
#include "platform/core/command_line.h"
#include "platform/core/files.h"
#include "platform/core/quit_signal.h"

using namespace Vorne;

namespace {

// The whole text is one finite number.
bool ReadNumber(const std::string& text, double& number) {
  try {
    size_t used = 0;
    number = std::stod(text, &used);
    return used == text.size() && std::isfinite(number);
  } catch (const std::exception&) {
    return false;
  }
}

// Zero is accepted.
bool ReadSeconds(const std::string& text, double& seconds) {
  return ReadNumber(text, seconds) && seconds >= 0;
}

// "TEXT:N", a text and a count.
bool ReadForbidden(const std::string& value, LocalBackend::FaultProxy::Def& def) {
  // Split at the last colon, so TEXT may hold colons: "a:b:3" forbids "a:b" three times.
  const size_t colon = value.rfind(':');
  double count = 0;
  // The count is read as a double, so "1e3" passes as 1000 while "2.5" fails the floor test. The
  // range is checked before the cast to int, and the def changes only when everything has passed.
  if (colon == std::string::npos || colon == 0 || !ReadNumber(value.substr(colon + 1), count) || count < 0 ||
      count > 1000000 || count != std::floor(count))
    return false;
  def.forbiddenTarget = value.substr(0, colon);
  def.forbiddenCount = int(count);
  return true;
}

// Reads "TEXT:SECONDS", also split at the last colon: "GET /a:2.5" holds "GET /a" for 2.5 seconds.
// Without a colon, or with nothing before it, the value is refused.
bool ReadHold(const std::string& value, LocalBackend::FaultProxy::Def& def) {
  const size_t colon = value.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!ReadSeconds(value.substr(colon + 1), def.holdSeconds)) return false;
  def.heldTarget = value.substr(0, colon);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The options below write straight into these two while Parse runs, so the proxy is built only
  // afterwards.
  LocalBackend::FaultProxy::Def def;
  std::string addressFile;
  CommandLine commandLine("fault-proxy",
                          "an HTTPS proxy in front of the backend program that spoils requests");
  commandLine.AddText("--data", "DIR", "the backend's folder, with its backend.json (required)",
                      def.backendDirectory);
  commandLine.AddInteger("--port", "the port to listen on (any free one)", def.port, 0, 65535);
  commandLine.AddText("--address", "FILE", "where to write the backend's backend.json with the proxy's port",
                      addressFile);
  commandLine.AddInteger("--refuse-before", "answer 503 to every Nth request before the backend sees it",
                         def.refuseBeforeEvery, 0, 1000000);
  commandLine.AddInteger("--refuse-after", "answer 503 to every Nth request after the backend applied it",
                         def.refuseAfterEvery, 0, 1000000);
  // Each use adds another text. An empty one is turned down, as every target would hold it.
  commandLine.Add("--refuse", "TEXT", "answer 503 to every request whose target holds TEXT (repeatable)",
                  [&](const std::string& value) {
                    def.refusedTargets.push_back(value);
                    return !value.empty();
                  });
  // There is one forbidden target, so a second use replaces the first; --hold works the same way.
  commandLine.Add("--forbid", "TEXT:N",
                  "answer 403 to the first N requests whose target holds TEXT before the backend sees them",
                  [&](const std::string& value) { return ReadForbidden(value, def); });
  commandLine.Add(
      "--page-date", "SECONDS",
      "date the proxy's own HTML pages that far ahead of its clock, or behind it when negative (undated)",
      [&](const std::string& value) {
        // A local, so that only a number read in full reaches the def. Negative values are meant
        // to pass here, unlike in ReadSeconds.
        double seconds = 0;
        if (!ReadNumber(value, seconds)) return false;
        def.pageDateAheadSeconds = seconds;
        return true;
      });
  commandLine.Add("--hold", "TEXT:SECONDS",
                  "hold the first request whose method and target hold TEXT that long",
                  [&](const std::string& value) { return ReadHold(value, def); });
  commandLine.Add("--idle-close", "SECONDS", "close a connection that has sent no request for that long (5)",
                  [&](const std::string& value) { return ReadSeconds(value, def.idleCloseSeconds); });
  commandLine.AddText("--log", "FILE", "write a line for each request there", def.logFile);
  commandLine.Parse(argc, argv);
  if (def.backendDirectory.empty()) commandLine.Refuse("--data is required");

  // Before any thread starts.
  const QuitSignal quit;

  return commandLine.Run([&] {
    const LocalBackend::FaultProxy proxy(def);
    // Written only once the proxy exists, because the port may be chosen when it starts. A script
    // can wait for this file.
    if (!addressFile.empty()) WriteFileAtomically(addressFile, proxy.AddressText());
    std::printf("Listening on 127.0.0.1:%d\n", proxy.Port());
    // Output to a pipe is buffered, and the program now waits; without the flush a script would
    // not see the port until the end.
    std::fflush(stdout);
    // The proxy is a local of this function, so it lives until the wait is over.
    quit.Wait();
    return 0;
  });
}

// Plays the real game by touches alone, undrawn and on the virtual clock, while a referee looks for faults.

#include <charconv>
#include <climits>

#include "platform/core/command_line.h"
#include "referee/session.h"
using namespace Vorne;
using namespace Vorne::Testing;

namespace {

// Accepts the text only if from_chars consumes all of it and the value lies from 0 up to but not
// including 1: "0.25" passes, while "0.25x", "1" and an empty text fail. The number is stored
// before its range is checked, so go by the result and not by what was written.
bool ReadProbability(const std::string& text, double& probability) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, probability);
  return error == std::errc() && stop == end && probability >= 0 && probability < 1;
}

}  // namespace

int main(int argc, char** argv) {
  Session::Options options;
  CommandLine flags(
      "autoplay",
      "Plays the game by touches alone and reports what must never happen. Its last line is JSON.");
  flags.AddText("--profile", "DIR", "The player's folder, which the game can open afterwards (required).",
                options.profile);
  flags.AddText("--backend", "FILE", "Play against that backend, over HTTPS.", options.backend);
  flags.AddInteger("--days", "The days to complete (default 1).", options.days, 1, 10000);
  flags.AddInteger("--seed", "The same seed gives the same game (default 1).", options.seed, 0, INT_MAX);
  flags.Add("--faults", "P", "Spoil each backend call with this probability, and now and then end the game.",
            [&](const std::string& text) { return ReadProbability(text, options.faults); });
  flags.AddInteger("--monkey", "Begin with this many random touches, texts and interruptions.",
                   options.monkeyMoves, 0, INT_MAX);
  flags.Parse(argc, argv);
  if (options.profile.empty()) flags.Refuse("--profile is required");
  // Faults enter through the hook of the in-process transport, so they have no way into calls that
  // go to a backend over HTTPS.
  if (options.faults > 0 && !options.backend.empty()) flags.Refuse("--faults cannot be used with --backend");
  // The session is built inside the callback, so its construction runs under flags.Run as well as
  // the play.
  return flags.Run([&] { return Session(options).Run(); });
}

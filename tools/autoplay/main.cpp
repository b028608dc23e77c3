// Plays the real game by touches alone, undrawn and on the virtual clock, while a referee looks for faults.

#include <fmt/core.h>

#include <charconv>
#include <climits>

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/tutorial/ftue_system.h"
#include "monkey.h"
#include "platform/core/command_line.h"
#include "platform/core/json.h"
#include "referee.h"
#include "support/game_harness.h"
using namespace Vorne;
using namespace Vorne::Testing;

namespace {

struct Options {
  std::string profile, backend;
  int days = 1, seed = 1, monkeyMoves = 0;
  double faults = 0;
};

class Session {
 public:
  explicit Session(const Options& options)
      : options_(options),
        seeds_(uint64_t(options.seed)),
        game_({.engine = {.seed = seeds_.Next()},
               .profileDirectory = options.profile,
               .backendFile = options.backend}),
        player_(game_, seeds_.Next()),
        saboteur_(options.faults, seeds_.Next()),
        referee_(game_, player_.tally, saboteur_) {
    if (game_.transport)
      game_.transport->hook = [this](const Nakama::HttpRequest&) { return saboteur_.FaultFor(); };
  }

  // Answers the exit code.
  int Run() {
    try {
      game_.Launch();
      LetTheMonkeyLoose();
      PlayDays();
      books_ = referee_.ReadBooks();
      EndGame(false);
    } catch (const HarnessException& stuck) {
      referee_.Report(stuck.what());
    }
    PrintResult();
    return referee_.Violations() > 0;
  }

 private:
  // Longer than a held-up request and the one queued behind it.
  static constexpr double kSettleSeconds = 12;

  void LetTheMonkeyLoose() {
    Monkey monkey(game_, seeds_.Next());
    for (int move = 0; move < options_.monkeyMoves; ++move) {
      monkey.Act();
      referee_.Watch();
    }
  }

  void PlayDays() {
    // The tutorial's day starts over after a kill, and what it paid is not paid again: the books open after
    // it.
    PlayUntil([&] {
      return player_.IsAtTheBoard() && Client::GameCoordinator::Instance().FtueSystem()->IsFtueFinished();
    });
    if (options_.monkeyMoves > 0) game_.Wait(kSettleSeconds);
    referee_.OpenBooks();
    const int firstDay = player_.tally.days;
    for (int day = firstDay; day < firstDay + options_.days; ++day) {
      PlayUntil([&] { return player_.tally.days > day; });
      PlayUntil([&] { return game_.Find("MainMenuScreen") || player_.IsAtTheBoard(); });
      game_.Wait(saboteur_.IsActive() ? kSettleSeconds : 1);
      referee_.Audit();
    }
  }

  void PlayUntil(const std::function<bool()>& condition) {
    for (referee_.Watch(); !condition(); referee_.Watch()) {
      referee_.DemandProgress();
      player_.Act();
      if (!saboteur_.EndsTheGame()) continue;
      EndGame(saboteur_.Crashes());
      game_.Launch();
    }
  }

  void EndGame(bool crash) {
    player_.SeeTheGameEnd();
    if (crash) referee_.NoteCrash();
    crash ? game_.StopEngine() : game_.QuitEngine();
    referee_.CheckLeftovers();
  }

  void PrintResult() const {
    const Player::Tally& tally = player_.tally;
    const auto coins = books_.wallet.find(Client::Constants::WALLET_COINS);
    fmt::print("{}\n", ToJsonText({{"day", books_.day},
                                   {"days_completed", tally.days},
                                   {"orders", tally.orders},
                                   {"merges", tally.merges},
                                   {"refills", tally.refills},
                                   {"coins", coins == books_.wallet.end() ? 0 : coins->second},
                                   {"game_seconds", std::lround(game_.clock.Seconds())},
                                   {"faults", saboteur_.Faults()},
                                   {"violations", referee_.Violations()}}));
  }

  const Options options_;
  RandomStream seeds_;
  GameHarness game_;
  Player player_;
  Saboteur saboteur_;
  Referee referee_;
  Referee::Books books_;
};

bool ReadProbability(const std::string& text, double& probability) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, probability);
  return error == std::errc() && stop == end && probability >= 0 && probability < 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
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
  if (options.faults > 0 && !options.backend.empty()) flags.Refuse("--faults cannot be used with --backend");
  return flags.Run([&] { return Session(options).Run(); });
}

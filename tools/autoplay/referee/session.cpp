/*
 * Runs a whole game from launch to the JSON result: random moves first, then the player's days,
 * each followed by an audit of the backend. The referee watches between moves, and an ending drawn
 * by the saboteur leads to a relaunch within the same loop. One seed feeds the engine, the player,
 * the saboteur and the monkey.
 */
#include "session.h"

#include <fmt/core.h>

#include "frame/startup/constants.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/tutorial/ftue_system.h"
#include "monkey.h"
#include "platform/core/json.h"

namespace Vorne::Testing {

namespace {

// Longer than a held-up request and the one queued behind it.
constexpr double kSettleSeconds = 12;

}  // namespace

// The referee keeps references to the game, the player's tally and the saboteur, so those must be
// declared before it and outlive it.
Session::Session(const Options& options)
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

int Session::Run() {
  try {
    game_.Launch();
    LetTheMonkeyLoose();
    PlayDays();
    // Read while the game still runs, because the books are fetched through its backend session.
    result_.books = referee_.ReadBooks();
    EndGame(false);
  } catch (const HarnessException& stuck) {
    // A stuck game counts as a violation, and the result is still printed, with whatever had been
    // gathered by then.
    referee_.Report(stuck.what());
  }
  result_.tally = player_.tally;
  result_.violations = referee_.Violations();
  PrintResult();
  return result_.violations > 0;
}

void Session::LetTheMonkeyLoose() {
  Monkey monkey(game_, seeds_.Next());
  for (int move = 0; move < options_.monkeyMoves; ++move) {
    monkey.Act();
    referee_.Watch();
  }
  // Its random touches may have sent orders, and even completed a day.
  result_.monkeyDays = referee_.DaysCompleted();
}

void Session::PlayDays() {
  // The tutorial's day starts over after a kill, and what it paid is not paid again: the books open after it.
  PlayUntil([&] {
    return player_.IsAtTheBoard() && Client::GameCoordinator::Instance().FtueSystem()->IsFtueFinished();
  });
  if (options_.monkeyMoves > 0) game_.Wait(kSettleSeconds);
  referee_.OpenBooks();
  const auto daysCompleted = [&] { return result_.monkeyDays + player_.tally.days; };
  // The count is read afresh each round and includes the monkey's days: with one of those and a
  // target of 3, the player completes two more.
  for (int day = daysCompleted(); day < options_.days; day = daysCompleted()) {
    PlayUntil([&] { return daysCompleted() > day; });
    PlayUntil([&] { return game_.Find("MainMenuScreen") || player_.IsAtTheBoard(); });
    // With faults on, delayed calls get longer to finish before the audit compares amounts.
    game_.Wait(saboteur_.IsActive() ? kSettleSeconds : 1);
    referee_.Audit();
  }
}

void Session::PlayUntil(const std::function<bool()>& condition) {
  // Watching comes before each test of the condition, so the state that ends the loop has been
  // checked too, as has the first one after a relaunch.
  for (referee_.Watch(); !condition(); referee_.Watch()) {
    referee_.DemandProgress();
    player_.Act();
    if (!saboteur_.EndsTheGame()) continue;
    EndGame(saboteur_.Crashes());
    game_.Launch();
  }
}

void Session::EndGame(bool crash) {
  player_.SeeTheGameEnd();
  // Must precede the stop, since the unreported uses are read from the running game's merge
  // system.
  if (crash) referee_.NoteCrash();
  crash ? game_.StopEngine() : game_.QuitEngine();
  referee_.CheckLeftovers();
}

void Session::PrintResult() const {
  // A wallet without coins, as when the run got stuck before the books were read, prints 0.
  const auto coins = result_.books.wallet.find(Client::Constants::WALLET_COINS);
  fmt::print("{}\n", ToJsonText({{"day", result_.books.day},
                                 {"days_completed", result_.monkeyDays + result_.tally.days},
                                 {"orders", result_.tally.orders},
                                 {"merges", result_.tally.merges},
                                 {"refills", result_.tally.refills},
                                 {"coins", coins == result_.books.wallet.end() ? 0 : coins->second},
                                 {"game_seconds", std::lround(game_.clock.Seconds())},
                                 {"faults", saboteur_.Faults()},
                                 {"violations", result_.violations}}));
}

}  // namespace Vorne::Testing

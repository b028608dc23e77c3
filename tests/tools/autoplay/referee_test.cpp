#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/backend/economy_nakama_system.h"
#include "local_backend/rules.h"
#include "platform/backend/client.h"
#include "referee/session.h"

namespace Vorne::Testing {

namespace {

using Fault = InProcessTransport::Fault;
using Rule = std::function<Fault(GameHarness&, const Nakama::HttpRequest&)>;

// A day's key names the day by an id of its own: "day-ID-order-2".
bool IsOrdersGrant(const Nakama::HttpRequest& request, int order) {
  return request.body.find(fmt::format("-order-{}\\\"", order)) != std::string::npos;
}

bool IsScoreWrite(const Nakama::HttpRequest& request) {
  return request.method == "POST" && request.target.starts_with("/v2/leaderboard/");
}

// Every request is refused for that long, from the first that `starts` picks.
Rule OutageFrom(std::function<bool(const Nakama::HttpRequest&)> starts, double seconds) {
  return [starts, seconds, end = std::optional<double>()](GameHarness& game,
                                                          const Nakama::HttpRequest& request) mutable {
    if (!end && starts(request)) end = game.clock.Seconds() + seconds;
    return end && game.clock.Seconds() < *end ? Fault{.refuse = true} : Fault{};
  };
}

// Those that `picks` picks, the first `times` of them.
Rule Refusing(std::function<bool(const Nakama::HttpRequest&)> picks, int times) {
  return [picks, times](GameHarness&, const Nakama::HttpRequest& request) mutable {
    return picks(request) && times-- > 0 ? Fault{.refuse = true} : Fault{};
  };
}

// Every nth request, as a proxy in front of the backend answers: before the backend sees it, or after.
Rule ProxyErrors(int before, int after) {
  return [before, after, count = 0](GameHarness&, const Nakama::HttpRequest&) mutable {
    const Nakama::HttpResponse unavailable{503, "Service Unavailable"};
    ++count;
    if (count % before == 0) return Fault{.answer = unavailable};
    return count % after == 0 ? Fault{.replaceReply = unavailable} : Fault{};
  };
}

struct Case {
  const char* name;
  Rule rule;
};

// A fresh player's run in memory, with the backend's traffic under the rule.
Session::Result Play(int days, const Rule& rule = {}, int seed = 1) {
  Session session({.days = days, .seed = seed});
  GameHarness& game = session.Game();
  if (rule) game.transport->hook = [&](const Nakama::HttpRequest& request) { return rule(game, request); };
  session.Run();
  return session.Outcome();
}

// The backend applies the request once more under a key of its own, as a client that took a repeat for a new
// change would.
Fault PayTwice(GameHarness& game, const Nakama::HttpRequest& request) {
  constexpr std::string_view kKey = "key";
  const size_t key = request.body.find(kKey);
  if (key == std::string::npos) return {};
  Nakama::HttpRequest again = request;
  const size_t value = again.body.find_first_of("0123456789abcdefghijklmnopqrstuvwxyz", key + kKey.size());
  again.body.insert(value, "again-");
  game.transport->backend->Handle(again);
  return {};
}

// A new player who has that many tickets and coins, and one use left in the first box.
void StartWith(GameHarness& game, int64_t tickets, int64_t coins) {
  const auto starting = [](std::string_view id) {
    return std::ranges::find(LocalBackend::Rules::kStartingWallet, id, &LocalBackend::Rules::Amount::id)
        ->count;
  };
  const std::string change = fmt::format(
      R"({{"currencies":{{"tickets":{},"coins":{}}},"consumables":{{"spawner_A":-59}},"collectable_ids":[]}})",
      tickets - starting("tickets"), coins - starting("coins"));
  game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::EconomyNakamaSystem::RpcIdGrant, change));
}

}  // namespace

TEST(Referee, JudgesNoGameAmissThatWaitsOutTheBackend) {
  constexpr double kOutageSeconds = 150;
  const auto any = [](const Nakama::HttpRequest&) { return true; };
  // The first day's, as the first of each is the tutorial's.
  const auto secondOrder = [](const Nakama::HttpRequest& request) { return IsOrdersGrant(request, 2); };
  const Case cases[] = {
      // Its grant lands once the books would have opened.
      {"the tutorial's last grant held up",
       Refusing([](auto& request) { return IsOrdersGrant(request, 1); }, 4)},
      {"an outage at start-up and sign-in", OutageFrom(any, kOutageSeconds)},
      {"an outage in the middle of an order", OutageFrom(secondOrder, kOutageSeconds)},
      {"an outage during an audit", OutageFrom(IsScoreWrite, kOutageSeconds)},
      {"a score write refused many times in a row", Refusing(IsScoreWrite, 8)},
      // The referee's own reads meet them too.
      {"a proxy's server errors", ProxyErrors(7, 11)},
  };
  for (const auto& [name, rule] : cases) {
    SCOPED_TRACE(name);
    const Session::Result result = Play(2, rule);
    EXPECT_EQ(result.violations, 0);
    EXPECT_EQ(result.tally.days, 2);
    EXPECT_EQ(result.books.day, 3);
  }
}

TEST(Referee, CountsTheDaysAskedForFromTheLaunchTheTutorialsIncluded) {
  // Seed 8's first day is the tutorial's order alone, which it finishes before the books open.
  for (const int seed : {1, 8}) {
    SCOPED_TRACE(seed);
    const Session::Result result = Play(1, {}, seed);
    EXPECT_EQ(result.violations, 0);
    EXPECT_EQ(result.tally.days, 1);
    EXPECT_EQ(result.books.day, 2);
  }
}

TEST(Referee, CatchesAGrantPaidTwiceUnderTwoKeys) {
  const auto secondDaysFirstOrder = [orders = 0](GameHarness& game,
                                                 const Nakama::HttpRequest& request) mutable {
    return IsOrdersGrant(request, 1) && ++orders == 2 ? PayTwice(game, request) : Fault{};
  };
  testing::internal::CaptureStderr();
  const Session::Result result = Play(2, secondDaysFirstOrder);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result.violations, 1);
  EXPECT_NE(errors.find("the change in coins"), std::string::npos) << errors;
}

TEST(Referee, CatchesARefillPaidTwiceUnderTwoKeysAfterOneInDoubt) {
  GameHarness game;
  Player player(game);
  Saboteur none(0, 1);
  Referee referee(game, player.tally, none);
  game.sandbox->ads.cappedPlacements = {"pv_free_refill"};
  StartWith(game, 2, 0);
  game.LaunchToMenu();
  game.PlayDay();
  game.Wait(1);
  referee.OpenBooks();
  // The first try is refused, and the player is told that it failed; the second is paid twice.
  int purchases = 0;
  game.transport->hook = [&](const Nakama::HttpRequest& request) {
    if (!request.target.ends_with(Roz::EconomyNakamaSystem::RpcIdPurchaseStoreItem)) return Fault{};
    return ++purchases == 1 ? Fault{.answer = Nakama::HttpResponse{400, R"({"code":3})"}}
                            : PayTwice(game, request);
  };
  player.TapBox(0);
  game.Wait(1);
  player.TapBox(0);
  game.WaitFor("RefillPopup");
  player.PlayUntil([&] { return player.tally.refills == 1; }, "a refill", 30);
  EXPECT_EQ(player.tally.refillsInDoubt, 1);

  testing::internal::CaptureStderr();
  referee.Audit();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("the tickets that refills in doubt bought or earned is -1"), std::string::npos)
      << errors;
}

// The popup drew its use button for a ticket that was then spent behind the game's back.
TEST(Referee, ATapOnADeadButtonSpendsNoTicket) {
  GameHarness game;
  Player player(game);
  game.sandbox->ads.cappedPlacements = {"pv_free_refill"};
  StartWith(game, 1, 0);
  game.LaunchToMenu();
  game.PlayDay();
  game.Wait(1);
  player.TapBox(0);
  game.Wait(1);
  player.TapBox(0);
  game.WaitFor("RefillPopup");
  game.Wait(1);
  game.Await(game.Api().RpcAsync(game.SignInPlayer(), Roz::EconomyNakamaSystem::RpcIdGrant,
                                 R"({"currencies":{"tickets":-1},"consumables":{},"collectable_ids":[]})"));

  // The spend is refused, and the error popup says so. Then the game knows of no ticket, and the use
  // button, which it leaves on, does nothing.
  for (int move = 0; move < 20; ++move) player.Act();
  EXPECT_EQ(player.tally.ticketsSpent, 0);
  EXPECT_EQ(player.tally.refillsInDoubt, 1);
  EXPECT_EQ(player.tally.refills, 0);
}

}  // namespace Vorne::Testing

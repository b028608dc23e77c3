/*
 * Decides by seeded chance which backend calls go wrong and when the game ends early, counting
 * both as faults. With a probability of zero it draws nothing here, so calls let through by
 * Sparing leave the random sequence untouched.
 */
#include "saboteur.h"

namespace Vorne::Testing {

InProcessTransport::Fault Saboteur::FaultFor() {
  if (!IsActive() || !random_.Chance(probability_)) return {};
  ++faults_;
  using Reply = Nakama::HttpResponse;
  switch (random_.Range(0, 6)) {
    case 0: return {.refuse = true};
    case 1: return {.delaySeconds = random_.Range(0.f, 5.f)};
    case 2: return {.loseReply = true};
    case 3: return {.answer = Reply{500, R"({"code":13,"message":"Internal error"})"}};
    case 4: return {.answer = Reply{401, R"({"code":16,"message":"Auth token invalid"})"}};
    default: return {.replaceReply = Reply{200, "<html>\xff{\"payload\":"}};
  }
}

bool Saboteur::EndsTheGame() {
  // Asked after every move, of which a day takes hundreds.
  constexpr double kMovesPerCall = 25;
  // A probability of 0.05 ends the game after one move in 500 on average.
  const bool ends = IsActive() && random_.Chance(probability_ / kMovesPerCall);
  faults_ += ends;
  return ends;
}

}  // namespace Vorne::Testing

/*
 * Each followed request is counted in a shared state, which a coroutine updates when the reply
 * comes or fails.
 */
#include "support/backend_traffic.h"

namespace Vorne::Testing {

void BackendTraffic::Follow(const Task<Nakama::HttpResponse>& reply) {
  ++state_->underWay;
  Observe(reply, state_);
}

// The coroutine holds the state itself, so a reply that ends after Forget changes only the
// discarded counters.
Task<> BackendTraffic::Observe(Task<Nakama::HttpResponse> reply, std::shared_ptr<State> state) {
  constexpr int kFirstServerError = 500;
  bool answered = true;
  try {
    answered = (co_await reply).status < kFirstServerError;
  } catch (const Nakama::TransportException&) {
    answered = false;
    ++state->unanswered;
  }
  --state->underWay;
  // A 404 counts as an answer and a 503 as none, though only an exception raises `unanswered`.
  state->away = !answered;
}

}  // namespace Vorne::Testing

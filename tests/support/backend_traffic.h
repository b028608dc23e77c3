#pragma once

#include <memory>

#include "platform/backend/transport.h"

namespace Vorne::Testing {

// What a transport has sent and what came back: whether the game is waiting for a reply, and whether the
// backend answers at all.
class BackendTraffic {
 public:
  // Follows one request to its reply; call it on the main thread.
  void Follow(const Task<Nakama::HttpResponse>& reply);
  // Ends the engine's requests with it: a stopped engine frees their coroutines without an outcome.
  void Forget() { state_ = std::make_shared<State>(); }

  int UnderWay() const { return state_->underWay; }
  // The last reply was none, or a server error; so it stays until the backend answers again.
  bool BackendIsAway() const { return state_->away; }
  // Requests that got no reply.
  size_t Unanswered() const { return state_->unanswered; }

 private:
  struct State {
    int underWay = 0;
    bool away = false;
    size_t unanswered = 0;
  };

  static Task<> Observe(Task<Nakama::HttpResponse> reply, std::shared_ptr<State> state);

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Vorne::Testing

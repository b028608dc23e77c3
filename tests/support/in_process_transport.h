#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>

#include "local_backend/backend.h"
#include "platform/backend/transport.h"
#include "support/backend_traffic.h"

namespace Vorne::Testing {

// A local backend in memory, reached without sockets or threads and on the ambient clock, so that a run
// repeats exactly. It needs no engine and outlives any: make it once, after the clock.
class InProcessTransport final : public Nakama::Transport {
 public:
  // What becomes of one request. The default is that nothing goes wrong.
  struct Fault {
    // The connection is refused: the backend never sees the request.
    bool refuse = false;
    // The request is held up this long on its way. At the time-out the caller gives up, but it still arrives.
    double delaySeconds = 0;
    // The backend applies the request, and the connection breaks before the reply.
    bool loseReply = false;
    // The request is lost on its way, and the caller waits for the time-out.
    bool swallow = false;
    // Answered in the backend's place; the backend never sees the request.
    std::optional<Nakama::HttpResponse> answer = {};
    // The backend applies the request, and this arrives in place of its reply.
    std::optional<Nakama::HttpResponse> replaceReply = {};
  };

  // Older requests drop out of the record, so that a long run's memory stays level.
  static constexpr size_t kRecordedRequests = 2000;

  explicit InProcessTransport(uint64_t seed = 1)
      : InProcessTransport(LocalBackend::Backend::Def{.seed = seed}) {}
  explicit InProcessTransport(const LocalBackend::Backend::Def& def);

  Task<Nakama::HttpResponse> Send(Nakama::HttpRequest request) override;

  // Any scheme, host and port will do, but sign-in needs this key.
  const std::string& ServerKey() const { return backend->ServerKey(); }
  // As a restart of the server: a new backend over the same data, which knows none of the earlier sessions.
  // Data kept in memory goes with the old one. Requests on their way reach the new one.
  void RestartBackend();

  // From now on, `fault` befalls the next `times` requests whose target contains `part`.
  void Inject(std::string part, Fault fault, int times = 1);
  // The recorded requests whose target contains `part`, oldest first.
  std::vector<Nakama::HttpRequest> Requests(std::string_view part = "") const;
  void ClearRequests() { requests_.clear(); }

  // For setting a scene without waiting: `backend->Handle` answers at once.
  std::unique_ptr<LocalBackend::Backend> backend;
  // The round trip. A request is applied halfway through it.
  double latencySeconds = 0.05;
  // While false, every request is refused.
  bool reachable = true;
  // Asked about each request that no injected fault has claimed.
  std::function<Fault(const Nakama::HttpRequest&)> hook;
  BackendTraffic traffic;

 private:
  struct Injection {
    std::string part;
    Fault fault;
    int times;
  };

  Fault FaultFor(const Nakama::HttpRequest& request);

  const LocalBackend::Backend::Def def_;

  std::vector<Injection> injections_;
  std::deque<Nakama::HttpRequest> requests_;
};

}  // namespace Vorne::Testing

/*
 * Carries requests to an in-memory backend, and the replies back, on scheduler timers, with the
 * journey altered as a fault says. Send records the request, has FaultFor choose its fault and
 * returns a task that a timer settles later, so a caller sees no result until the clock has moved
 * on.
 */
#include "support/in_process_transport.h"

#include <algorithm>

#include "platform/core/scheduler.h"

namespace Vorne::Testing {

using Nakama::HttpRequest;
using Nakama::HttpResponse;

InProcessTransport::InProcessTransport(const LocalBackend::Backend::Def& def)
    : backend(std::make_unique<LocalBackend::Backend>(def, Clock::Get())), def_(def) {}

void InProcessTransport::RestartBackend() {
  // The old backend is destroyed before its successor is built, so the two never hold the same
  // data at once.
  backend.reset();
  backend = std::make_unique<LocalBackend::Backend>(def_, Clock::Get());
}

Task<HttpResponse> InProcessTransport::Send(HttpRequest request) {
  // Recorded before the fault is chosen, so refused and swallowed requests are listed too.
  requests_.push_back(request);
  if (requests_.size() > kRecordedRequests) requests_.pop_front();

  const Fault fault = FaultFor(request);
  const double oneWay = latencySeconds / 2;
  // With a latency of 0.05 and a delay of 2, the request arrives at 2.025 and its reply at 2.05.
  const double arrival = oneWay + fault.delaySeconds;
  const TaskCompletionSource<HttpResponse> outcome;
  const auto fail = [outcome](const char* reason) {
    outcome.SetException(std::make_exception_ptr(Nakama::TransportException(reason)));
  };

  if (arrival + oneWay > kTimeoutSeconds || fault.swallow)
    Scheduler::Get().After(kTimeoutSeconds, [fail] { fail("The request timed out."); });
  traffic.Follow(outcome.GetTask());
  if (fault.swallow) return outcome.GetTask();
  // Captures `this`, not the backend, so that the one in place on arrival handles the request.
  Scheduler::Get().After(arrival, [=, this] {
    if (fault.refuse)
      return outcome.SetException(
          std::make_exception_ptr(Nakama::UnsentRequestException("The connection was refused.")));
    const HttpResponse reply = fault.answer ? *fault.answer : backend->Handle(request);
    if (fault.loseReply) return fail("The connection was lost.");
    Scheduler::Get().After(oneWay, [=] { outcome.SetResult(fault.replaceReply.value_or(reply)); });
  });
  return outcome.GetTask();
}

void InProcessTransport::Inject(std::string part, Fault fault, int times) {
  injections_.push_back({std::move(part), std::move(fault), times});
}

std::vector<HttpRequest> InProcessTransport::Requests(std::string_view part) const {
  std::vector<HttpRequest> matching;
  std::ranges::copy_if(requests_, std::back_inserter(matching), [&](const HttpRequest& request) {
    return request.target.find(part) != std::string::npos;
  });
  return matching;
}

InProcessTransport::Fault InProcessTransport::FaultFor(const HttpRequest& request) {
  if (!reachable) return {.refuse = true};
  // The oldest matching injection with uses left wins; while unreachable, none is used up. Spent
  // ones stay in the list at 0 and are skipped.
  for (Injection& injection : injections_) {
    if (injection.times <= 0 || request.target.find(injection.part) == std::string::npos) continue;
    --injection.times;
    return injection.fault;
  }
  return hook ? hook(request) : Fault{};
}

}  // namespace Vorne::Testing

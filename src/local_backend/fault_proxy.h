#pragma once

// An HTTPS proxy in front of a local backend that spoils some of the requests passing through, as a flaky
// load balancer would, so that scripts can show what the game does when a write is refused before or after
// the backend applied it, or is held up past the game's patience. It speaks with the backend's own
// certificate, so a game that trusts the backend trusts the proxy. An outage is the proxy killed and started
// again on the same port.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorne::LocalBackend {

class FaultProxy {
 public:
  struct Def {
    // The backend's folder: its backend.json, certificate and private key.
    std::string backendDirectory = {};
    // When 0, any free one.
    int port = 0;
    // Every Nth request is answered 503 before the backend sees it; 0: none.
    int refuseBeforeEvery = 0;
    // Every Nth request is answered 503 after the backend applied it, its reply thrown away; 0: none.
    int refuseAfterEvery = 0;
    // Requests whose target holds one of these are answered 503 before the backend sees them.
    std::vector<std::string> refusedTargets = {};
    // The first `forbiddenCount` requests whose target holds this are answered 403 before the backend sees
    // them, as a firewall in front of it would.
    std::string forbiddenTarget = {};
    int forbiddenCount = 0;
    // The proxy's own pages are HTML, dated this far ahead of its clock (behind when negative); undated when
    // empty.
    std::optional<double> pageDateAheadSeconds = {};
    // The first request whose method and target ("POST /v2/leaderboard/user", say) hold this, of those not
    // refused before the backend, waits that long before it is passed on.
    std::string heldTarget = {};
    double holdSeconds = 0;
    // A connection that has sent no request for that long is closed.
    double idleCloseSeconds = 5;
    // Where a line for each request goes; none when empty.
    std::string logFile = {};
  };

  // Listens once it is constructed. Throws if the backend's folder cannot be read or the port is taken.
  explicit FaultProxy(const Def& def);
  ~FaultProxy();

  int Port() const;
  // The backend's backend.json with the proxy's port in place of the backend's.
  std::string AddressText() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Vorne::LocalBackend

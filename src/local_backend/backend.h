#pragma once

// The local backend: a stand-in for the studio's Nakama cluster, so that the game runs with nothing else
// installed. It answers the REST calls and remote procedures that the game makes, and no others.
//
// One request is one SQLite transaction: it is applied whole and on disk before it is acknowledged, or it
// is refused and changes nothing. Prices and limits are in rules.h. `Server` puts it behind HTTPS.

#include <memory>
#include <optional>
#include <string>

#include "local_backend/rules.h"
#include "platform/backend/transport.h"
#include "platform/core/clock.h"

namespace Vorne::LocalBackend {

class Backend {
 public:
  static constexpr size_t kMaxRequestBytes = 256 * 1024;
  // Where the game keeps the data of the backend that it starts itself, within the player's profile.
  static constexpr const char* kProfileFolder = "backend";

  struct Def {
    // Where the database is kept. When empty it is kept in memory, and goes with this object.
    std::string directory = {};
    // Makes every id, name and key predictable, which suits only tests and tools.
    std::optional<uint64_t> seed = {};
    // How long the tokens of a session last. A refresh token must outlive its auth token.
    int64_t tokenSeconds = Rules::kTokenSeconds;
    int64_t refreshTokenSeconds = Rules::kRefreshTokenSeconds;
    // How far its own clock runs ahead of the one it is given, as a server's may be set apart from a
    // player's device.
    double clockAheadSeconds = 0;
  };

  // Sessions are kept in memory: a new Backend on the same data refuses the tokens of an earlier one.
  Backend(const Def& def, const Clock& clock);
  ~Backend();

  // What a client must present to sign in. It is made at the first start.
  const std::string& ServerKey() const;
  // Its clock, on which its tokens expire.
  double UnixSeconds() const;
  // Sets its clock apart from the one it is given by that much from now on, as `Def::clockAheadSeconds`.
  void SetClockAhead(double seconds);

  // Safe to call from any thread; never throws. The request's scheme, host and port are not looked at. The
  // reply is dated, as a real server's is.
  Nakama::HttpResponse Handle(const Nakama::HttpRequest& request);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Vorne::LocalBackend

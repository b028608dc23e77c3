#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/backend/records.h"
#include "platform/core/task.h"

namespace Vorne::Nakama {

class Session;
using SessionRef = std::shared_ptr<Session>;

// A signed-in player: two tokens and what the auth token claims. A refresh renews it in place, so every
// holder sees the new tokens.
class Session {
 public:
  using Variables = std::map<std::string, std::string>;

  // Throws FormatException when the auth token cannot be read.
  Session(std::string authToken, std::string refreshToken, bool created);
  // From stored tokens. Null when there is no auth token, it cannot be read, or the refresh token is another
  // player's, as two tokens stored one after the other may be.
  static SessionRef Restore(std::string authToken, std::string refreshToken);

  const std::string& AuthToken() const { return authToken_; }
  const std::string& RefreshToken() const { return refreshToken_; }
  const std::string& UserId() const { return claims_.userId; }
  const std::string& Username() const { return claims_.username; }
  const Variables& Vars() const { return claims_.vars; }
  // Whether the sign-in that gave this session created the account.
  bool Created() const { return created_; }
  // Whether the auth token has expired at that moment of this device's clock.
  bool HasExpired(double atUnixSeconds) const { return atUnixSeconds >= expiresUnixSeconds_; }
  // How long the auth token lasts from when this client received it; unknown for one restored from storage,
  // which counts as lasting since 1970.
  double LifetimeSeconds() const { return expiresUnixSeconds_ - receivedUnixSeconds_; }

 private:
  friend class Client;

  struct Claims {
    std::string userId, username;
    Variables vars;
    int64_t expiresUnixSeconds = 0;
  };
  friend void ReadMembers(const JsonReader& read, Claims& claims);

  // Until it is told when they arrived, the device's clock is taken for the server's.
  void Renew(std::string authToken, std::string refreshToken);
  // The token's expiry is on the server's clock, which may be set far from the device's, so it is timed on
  // the device's clock from the moment it arrived: `receivedUnixSeconds` there, `serverUnixSeconds` on the
  // server's.
  void Received(double receivedUnixSeconds, double serverUnixSeconds);
  // The tokens of a newer session of the same player, timed as it is.
  void TakeTokensOf(const Session& fresh);

  std::string authToken_, refreshToken_;
  Claims claims_;
  // Both by the device's clock.
  double receivedUnixSeconds_ = 0, expiresUnixSeconds_ = 0;
  bool created_;
  // The automatic refresh under way, which every waiting call shares. It may sign the player in again.
  Task<> refreshing_;
};

}  // namespace Vorne::Nakama

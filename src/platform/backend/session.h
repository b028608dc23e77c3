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
  // From stored tokens. Null when there is no auth token or it cannot be read.
  static SessionRef Restore(std::string authToken, std::string refreshToken);

  const std::string& AuthToken() const { return authToken_; }
  const std::string& RefreshToken() const { return refreshToken_; }
  const std::string& UserId() const { return claims_.userId; }
  const std::string& Username() const { return claims_.username; }
  const Variables& Vars() const { return claims_.vars; }
  // Whether the sign-in that gave this session created the account.
  bool Created() const { return created_; }
  bool HasExpired(double atUnixSeconds) const { return atUnixSeconds >= double(claims_.expiresUnixSeconds); }
  // How long the auth token lasts from when this client received it; unknown for one restored from storage,
  // which counts as lasting since 1970.
  double LifetimeSeconds() const { return double(claims_.expiresUnixSeconds) - receivedUnixSeconds_; }

 private:
  friend class Client;

  struct Claims {
    std::string userId, username;
    Variables vars;
    int64_t expiresUnixSeconds = 0;
  };
  friend void ReadMembers(const JsonReader& read, Claims& claims);

  void Renew(std::string authToken, std::string refreshToken);

  std::string authToken_, refreshToken_;
  Claims claims_;
  double receivedUnixSeconds_ = 0;
  bool created_;
  // The automatic refresh under way, which every waiting call shares. It may sign the player in again.
  Task<> refreshing_;
};

}  // namespace Vorne::Nakama

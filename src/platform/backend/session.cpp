/*
 * Reads a player's claims out of the auth token and times its expiry on the device's clock. Both
 * the constructor and a refresh go through `Renew`, which resets the timing, so `Received` has to
 * come after it.
 */
#include "platform/backend/session.h"

#include <algorithm>

#include "platform/core/base64.h"
#include "platform/core/json_reader.h"

namespace Vorne::Nakama {

void ReadMembers(const JsonReader& read, Session::Claims& claims) {
  read("uid", claims.userId)("usn", claims.username)("vrs", claims.vars)("exp", claims.expiresUnixSeconds);
}

Session::Session(std::string authToken, std::string refreshToken, bool created) : created_(created) {
  Renew(std::move(authToken), std::move(refreshToken));
}

namespace {

// A token is "header.claims.signature". Only the server can check the signature.
template <class Claims>
Claims ClaimsOf(const std::string& token) {
  // Equal positions mean fewer than two dots. With more than two, the middle part holds a dot,
  // which the decoder refuses.
  const size_t first = token.find('.'), last = token.rfind('.');
  // It goes into an HTTP header as it stands.
  const bool printable = std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c <= '~'; });
  const auto text = printable && first != last
                        ? DecodeBase64(std::string_view(token).substr(first + 1, last - first - 1))
                        : std::nullopt;
  Claims claims = text ? JsonReader::Parse<Claims>(*text) : Claims{};
  // Catches every failure above at once, as each leaves the claims empty, and also claims that
  // name no user.
  if (claims.userId.empty()) throw FormatException("The session token cannot be read.");
  return claims;
}

}  // namespace

SessionRef Session::Restore(std::string authToken, std::string refreshToken) {
  try {
    auto session = std::make_shared<Session>(std::move(authToken), std::move(refreshToken), false);
    // An empty refresh token is accepted; an unreadable one throws here and ends in null too.
    if (!session->refreshToken_.empty() &&
        ClaimsOf<Claims>(session->refreshToken_).userId != session->UserId())
      return nullptr;
    return session;
  } catch (const FormatException&) {
    return nullptr;
  }
}

void Session::Renew(std::string authToken, std::string refreshToken) {
  // Read before anything is assigned: a throw leaves the session's old tokens in place.
  Claims claims = ClaimsOf<Claims>(authToken);

  claims_ = std::move(claims);
  authToken_ = std::move(authToken);
  refreshToken_ = std::move(refreshToken);
  receivedUnixSeconds_ = 0;
  expiresUnixSeconds_ = double(claims_.expiresUnixSeconds);
}

void Session::Received(double receivedUnixSeconds, double serverUnixSeconds) {
  receivedUnixSeconds_ = receivedUnixSeconds;
  // Received at 1000 here and 5000 there, a token that expires at 8600 lasts 3600 seconds, so
  // until 4600 here.
  expiresUnixSeconds_ = receivedUnixSeconds + (double(claims_.expiresUnixSeconds) - serverUnixSeconds);
}

void Session::TakeTokensOf(const Session& fresh) {
  // Has to come first, since it overwrites both times.
  Renew(fresh.authToken_, fresh.refreshToken_);
  receivedUnixSeconds_ = fresh.receivedUnixSeconds_;
  expiresUnixSeconds_ = fresh.expiresUnixSeconds_;
}

}  // namespace Vorne::Nakama

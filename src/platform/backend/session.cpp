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

SessionRef Session::Restore(std::string authToken, std::string refreshToken) {
  try {
    return std::make_shared<Session>(std::move(authToken), std::move(refreshToken), false);
  } catch (const FormatException&) {
    return nullptr;
  }
}

// A token is "header.claims.signature". Only the server can check the signature.
void Session::Renew(std::string authToken, std::string refreshToken) {
  const size_t first = authToken.find('.'), last = authToken.rfind('.');
  // It goes into an HTTP header as it stands.
  const bool printable =
      std::all_of(authToken.begin(), authToken.end(), [](char c) { return c > ' ' && c <= '~'; });
  const auto text = printable && first != last
                        ? DecodeBase64(std::string_view(authToken).substr(first + 1, last - first - 1))
                        : std::nullopt;
  Claims claims = text ? JsonReader::Parse<Claims>(*text) : Claims{};
  if (claims.userId.empty()) throw FormatException("The session token cannot be read.");

  claims_ = std::move(claims);
  authToken_ = std::move(authToken);
  refreshToken_ = std::move(refreshToken);
  receivedUnixSeconds_ = 0;
  expiresUnixSeconds_ = double(claims_.expiresUnixSeconds);
}

void Session::Received(double receivedUnixSeconds, double serverUnixSeconds) {
  receivedUnixSeconds_ = receivedUnixSeconds;
  expiresUnixSeconds_ = receivedUnixSeconds + (double(claims_.expiresUnixSeconds) - serverUnixSeconds);
}

void Session::TakeTokensOf(const Session& fresh) {
  Renew(fresh.authToken_, fresh.refreshToken_);
  receivedUnixSeconds_ = fresh.receivedUnixSeconds_;
  expiresUnixSeconds_ = fresh.expiresUnixSeconds_;
}

}  // namespace Vorne::Nakama

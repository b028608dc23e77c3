#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace Vorne::LocalBackend {

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);
// What is kept of a secret that must be recognised but never shown: its SHA-256, in base64url.
std::string DigestOf(std::string_view secret);

// Issues and checks session tokens, which are JWTs (HS256). As a Nakama server keeps its sessions in memory,
// this honours only the tokens that it issued itself: after a restart every earlier one is refused.
class Tokens {
 public:
  // Each kind has a key of its own, so that neither passes for the other.
  enum class Kind { Auth, Refresh };

  struct Lifetimes {
    int64_t authSeconds, refreshSeconds;
  };

  Tokens(std::string signingKey, Lifetimes lifetimes)
      : signingKey_(std::move(signingKey)), lifetimes_(lifetimes) {}

  // The claims with their expiry, `now` plus the kind's lifetime.
  std::string Issue(Kind kind, Json claims, int64_t now);
  // The claims of a token that was issued here and has not expired.
  std::optional<Json> Verify(Kind kind, std::string_view token, int64_t now) const;

 private:
  std::string Signature(Kind kind, std::string_view content) const;

  std::string signingKey_;
  Lifetimes lifetimes_;
  // The signatures of the tokens issued, with their expiry.
  std::map<std::string, int64_t, std::less<>> issued_;
  size_t issuedAfterLastSweep_ = 0;
};

}  // namespace Vorne::LocalBackend

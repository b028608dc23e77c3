#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace Vorne::LocalBackend {

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

// Signs and checks session tokens, which are JWTs (HS256).
class Tokens {
 public:
  // Each kind has a key of its own, so that neither passes for the other.
  enum class Kind { Auth, Refresh };

  explicit Tokens(std::string signingKey) : signingKey_(std::move(signingKey)) {}

  std::string Sign(Kind kind, const Json& claims) const;
  // The claims of a token that was signed here and has not expired.
  std::optional<Json> Verify(Kind kind, std::string_view token, int64_t now) const;

 private:
  std::string Signature(Kind kind, std::string_view content) const;

  std::string signingKey_;
};

}  // namespace Vorne::LocalBackend

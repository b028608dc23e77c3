/*
 * Signs session claims into JWTs and checks the tokens that come back. Issue stamps the expiry
 * into the claims, signs header and payload, and records the signature in issued_; Verify
 * recomputes the signature and also wants it in that record. Both build it through Signature, so
 * key and encoding agree.
 */
#include "local_backend/tokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>

#include "platform/core/base64.h"
#include "platform/core/json.h"

namespace Vorne::LocalBackend {

namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string EncodeBase64Url(std::string_view bytes) {
  std::string text = EncodeBase64(bytes);
  std::ranges::replace(text, '+', '-');
  std::ranges::replace(text, '/', '_');
  // A 32-byte digest takes 44 characters with its padding and 43 without.
  std::erase(text, '=');
  return text;
}

}  // namespace

bool SecretsMatch(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads one length from both, so the sizes must be equal first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string DigestOf(std::string_view secret) {
  std::string digest(32, '\0');
  unsigned int size = 0;
  EVP_Digest(secret.data(), secret.size(), Buffer(digest), &size, EVP_sha256(), nullptr);
  return EncodeBase64Url(digest);
}

std::string Tokens::Signature(Kind kind, std::string_view content) const {
  const std::string key = signingKey_ + (kind == Kind::Auth ? "/auth" : "/refresh");
  std::string digest(32, '\0');
  HMAC(EVP_sha256(), key.data(), int(key.size()), Bytes(content), content.size(), Buffer(digest), nullptr);
  return EncodeBase64Url(digest);
}

std::string Tokens::Issue(Kind kind, Json claims, int64_t now) {
  const int64_t expiry = now + (kind == Kind::Auth ? lifetimes_.authSeconds : lifetimes_.refreshSeconds);
  claims["exp"] = expiry;
  const std::string content =
      EncodeBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + EncodeBase64Url(ToJsonText(claims));
  std::string signature = Signature(kind, content);
  // Forgetting the expired ones keeps a long run's memory level.
  if (issued_.size() >= 2 * issuedAfterLastSweep_ + 64) {
    // The threshold follows what survived: after a sweep that kept 100 entries, the next comes at
    // 264.
    std::erase_if(issued_, [now](const auto& entry) { return entry.second <= now; });
    issuedAfterLastSweep_ = issued_.size();
  }
  issued_[signature] = expiry;
  return content + "." + signature;
}

std::optional<Json> Tokens::Verify(Kind kind, std::string_view token, int64_t now) const {
  const size_t lastDot = token.rfind('.');
  if (lastDot == token.npos) return std::nullopt;
  const std::string_view content = token.substr(0, lastDot), signature = token.substr(lastDot + 1);
  // Past this check the content is text that Issue built, so the decoding and the lookup of "exp"
  // have no branch for malformed input.
  if (!SecretsMatch(signature, Signature(kind, content)) || !issued_.contains(signature)) return std::nullopt;
  Json claims = ParseJson(DecodeBase64(content.substr(content.find('.') + 1)).value());
  // An expiry of 1000 passes at 999 and is refused at 1000, the same bound as the sweep in Issue.
  if (claims.at("exp").get<int64_t>() <= now) return std::nullopt;
  return claims;
}

}  // namespace Vorne::LocalBackend

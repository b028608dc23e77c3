/*
 * Looks up the provider's secret, under "sandbox.apple.secret" for "apple", and makes and stores
 * one only when none is found, so a repeated call with the same name gives the same token.
 */
#include "platform/sdk/local/sandbox_identity.h"

#include "platform/core/random.h"
#include "platform/device/protected_storage.h"

namespace Vorne::Sdk {

std::string SandboxIdentityToken(std::string_view provider, std::string_view name) {
  ProtectedStorage& storage = ProtectedStorage::Get();
  const std::string key = "sandbox." + std::string(provider) + ".secret";
  std::string secret = storage.GetString(key);
  if (secret.empty()) storage.SetString(key, secret = FreshUuid());
  return "sandbox:" + secret + ":" + std::string(name);
}

}  // namespace Vorne::Sdk

#include "platform/device/protected_storage.h"

#include <libsecret/secret.h>

#include "platform/core/log.h"

namespace Vorne {

namespace {

const SecretSchema* Schema() {
  static const SecretSchema* schema =
      secret_schema_new("com.vornestudio.Secret", SECRET_SCHEMA_NONE, "service",
                        SECRET_SCHEMA_ATTRIBUTE_STRING, "key", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return schema;
}

// Makes one keyring call, and gives the keyring up if it fails.
template <class Call>
bool AskKeyring(std::string& service, Call call) {
  if (service.empty()) return false;
  GError* error = nullptr;
  call(&error);
  if (!error) return true;
  Log::Info(std::string("No keyring answers, so secrets are kept in the profile: ") + error->message);
  g_error_free(error);
  service.clear();
  return false;
}

}  // namespace

// The file only holds what was written while the keyring was away, so it is the newer of the two.
std::string ProtectedStorage::GetString(const std::string& key) {
  if (auto secret = file_.Find(key)) return *secret;
  std::string secret;
  AskKeyring(service_, [&](GError** error) {
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, error, "service", service_.c_str(), "key",
                                               key.c_str(), nullptr);
    if (found) secret = found;
    secret_password_free(found);
  });
  return secret;
}

void ProtectedStorage::SetString(const std::string& key, const std::string& secret) {
  const std::string label = service_ + " " + key;
  const bool stored = AskKeyring(service_, [&](GError** error) {
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                               error, "service", service_.c_str(), "key", key.c_str(), nullptr);
  });
  if (stored)
    file_.Remove(key);
  else
    file_.Set(key, secret);
}

void ProtectedStorage::DeleteKey(const std::string& key) {
  file_.Remove(key);
  AskKeyring(service_, [&](GError** error) {
    secret_password_clear_sync(Schema(), nullptr, error, "service", service_.c_str(), "key", key.c_str(),
                               nullptr);
  });
}

}  // namespace Vorne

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

}  // namespace

ProtectedStorage::ProtectedStorage(std::string path, std::string keyringService)
    : file_(std::move(path)), stored_(file_.Values()), service_(std::move(keyringService)) {}

// The service is read and given up under the lock, and the call made outside it, so that a slow keyring
// holds up no reader of the file.
template <class Call>
bool ProtectedStorage::AskKeyring(Call call) {
  std::string service;
  {
    const std::lock_guard lock(mutex_);
    service = service_;
  }
  if (service.empty()) return false;
  GError* error = nullptr;
  call(service, &error);
  if (!error) return true;
  Log::Info(std::string("No keyring answers, so secrets are kept in the profile: ") + error->message);
  g_error_free(error);
  const std::lock_guard lock(mutex_);
  service_.clear();
  return false;
}

// The file only holds what was written while the keyring was away, so it is the newer of the two.
std::string ProtectedStorage::GetString(const std::string& key) {
  {
    const std::lock_guard lock(mutex_);
    if (const auto set = set_.find(key); set != set_.end()) return set->second.value_or("");
  }
  if (const auto stored = stored_.find(key); stored != stored_.end()) return stored->second;
  std::string secret;
  AskKeyring([&](const std::string& service, GError** error) {
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, error, "service", service.c_str(), "key",
                                               key.c_str(), nullptr);
    if (found) secret = found;
    secret_password_free(found);
  });
  return secret;
}

void ProtectedStorage::SetString(const std::string& key, const std::string& secret) {
  Change({{key, secret}});
}

void ProtectedStorage::SetStrings(const std::vector<std::pair<std::string, std::string>>& secrets) {
  Change({secrets.begin(), secrets.end()});
}

void ProtectedStorage::DeleteKey(const std::string& key) { Change({{key, std::nullopt}}); }

void ProtectedStorage::Change(Changes changes) {
  {
    const std::lock_guard lock(mutex_);
    for (const auto& [key, secret] : changes) set_[key] = secret;
  }
  writer_.Post([this, changes = std::move(changes)] { Write(changes); });
}

void ProtectedStorage::Write(const Changes& changes) {
  Changes toFile;
  for (const auto& [key, secret] : changes) {
    const bool kept = AskKeyring([&](const std::string& service, GError** error) {
      if (secret)
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, (service + " " + key).c_str(),
                                   secret->c_str(), nullptr, error, "service", service.c_str(), "key",
                                   key.c_str(), nullptr);
      else
        secret_password_clear_sync(Schema(), nullptr, error, "service", service.c_str(), "key", key.c_str(),
                                   nullptr);
    });
    // The keyring holds it now; a copy in the file would be older, and is removed.
    toFile.emplace_back(key, kept ? std::nullopt : secret);
  }
  file_.Apply(toFile);
}

}  // namespace Vorne

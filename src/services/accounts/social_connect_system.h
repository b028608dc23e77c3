/*
 * Gives callers one entry point to the sign-in providers, chosen by platform type. The table is
 * filled at construction, and requests are forwarded without checking for initialization.
 */
#pragma once

#include <map>

#include "kit/systems/roles.h"
#include "services/accounts/platform_provider.h"

namespace Vorne::Roz {
// A declaration is enough here, since the class only holds a shared pointer to it.
class NakamaSystem;
}  // namespace Vorne::Roz

namespace Vorne::Client {

// Hands each request to the sign-in provider of its type. Throws for a type that has none.
class SocialConnectSystem final : public Roz::IInitializeSystem {
 public:
  SocialConnectSystem(std::shared_ptr<Roz::NakamaSystem> nakamaSystem, Roz::LoggerRef logger,
                      const std::vector<std::shared_ptr<IPlatformProvider>>& providers);

  std::string Name() const override { return "SocialConnectSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  // False can also mean that the answer is still pending; pass `signedIn` to learn the final one.
  bool IsSignedIn(PlatformType type, IPlatformProvider::SignedInHandler signedIn = {}) const {
    return _providers.at(type)->IsSignedIn(std::move(signedIn));
  }
  void ConnectProvider(PlatformType type, IPlatformProvider::OutcomeHandler handle) const {
    _providers.at(type)->ConnectProvider(std::move(handle));
  }
  Task<UnlinkPlatformResponse> UnlinkProvider(PlatformType type) const {
    return _providers.at(type)->UnlinkProvider();
  }
  // The reference points into the provider, so a later link attempt can change the text behind it.
  const std::string& GetToken(PlatformType type) const { return _providers.at(type)->PlatformToken(); }
  void SignOut(PlatformType type) const { _providers.at(type)->SignOut(); }

 private:
  std::shared_ptr<Roz::NakamaSystem> _nakamaSystem;
  Roz::LoggerRef _logger;
  // Shares ownership, so a provider lives at least as long as this system.
  std::map<PlatformType, std::shared_ptr<IPlatformProvider>> _providers;
  bool initialized_ = false;
};

}  // namespace Vorne::Client

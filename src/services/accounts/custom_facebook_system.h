#pragma once

#include "kit/adapters/facebook_system.h"
#include "kit/backend/nakama_system.h"
#include "platform/sdk/facebook.h"
#include "services/accounts/platform_provider.h"

namespace Vorne::Client {

// Signs in with Facebook and links that identity, which also brings in the player's Facebook friends.
class CustomFacebooksystem final : public Roz::FacebookSystem, public IPlatformProvider {
 public:
  CustomFacebooksystem(std::shared_ptr<Roz::NakamaSystem> nakamaSystem, Roz::LoggerRef logger)
      : _nakamaSystem(std::move(nakamaSystem)), _logger(std::move(logger)) {}

  PlatformType Type() const override { return PlatformType::Facebook; }
  const std::string& PlatformToken() const override { return platformToken_; }
  const ConnectOutcome& ProviderPlatformResponse() const override { return lastOutcome_; }

  void InitializeProvider(OutcomeHandler handle) override;
  void ConnectProvider(OutcomeHandler handle) override { InitializeProvider(std::move(handle)); }
  // The account is linked, and the SDK is logged in.
  bool IsSignedIn(SignedInHandler signedIn) override;
  void SignOut() override { Sdk::Facebook::Get().LogOut(); }
  Task<UnlinkPlatformResponse> UnlinkProvider() override;

 private:
  Task<> LogInAndLink(OutcomeHandler handle);
  Task<ConnectOutcome> Link();
  PlatformResponse ExplainFailedLogin(const std::optional<Sdk::Facebook::LoginResult>& result) const;

  std::shared_ptr<Roz::NakamaSystem> _nakamaSystem;
  Roz::LoggerRef _logger;
  std::string platformToken_;
  ConnectOutcome lastOutcome_;
};

}  // namespace Vorne::Client

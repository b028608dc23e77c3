#pragma once

#include "kit/backend/nakama_system.h"
#include "platform/scene/component.h"
#include "platform/sdk/apple_sign_in.h"
#include "services/accounts/platform_provider.h"

namespace Vorne::Client {

// Signs in with Apple and links that identity. On a platform without Sign in with Apple, connecting does
// nothing.
class AppleSystem final : public Component, public Roz::IInitializeSystem, public IPlatformProvider {
 public:
  using Apple = Sdk::AppleSignIn;

  // In the preferences, and in protected storage.
  static constexpr char _appleUserIdKey[] = "AppleUserId";
  static constexpr char _applePlatformToken[] = "ApplePlatformToken";

  void SetUp(std::shared_ptr<Roz::NakamaSystem> nakamaSystem, Roz::LoggerRef logger);

  std::string Name() const override { return "AppleSystem"; }
  bool IsInitialized() const { return initialized_; }
  Task<> InitializeAsync() override;

  PlatformType Type() const override { return PlatformType::Apple; }
  const std::string& PlatformToken() const override { return platformToken_; }
  const ConnectOutcome& ProviderPlatformResponse() const override { return lastOutcome_; }
  bool CredentialsRevoked() const { return credentialsRevoked_; }

  void InitializeProvider(OutcomeHandler) override { throw NotImplementedException(); }
  void ConnectProvider(OutcomeHandler handle) override;
  bool IsSignedIn(SignedInHandler signedIn) override;
  void SignOut() override;
  Task<UnlinkPlatformResponse> UnlinkProvider() override;

  // These three need a supported platform. A state that cannot be learnt counts as NotFound.
  void CheckCredentialStatusForUserId(const std::string& appleUserId, Apple::StateHandler callback);
  void AttemptQuickLoginV2(Apple::CredentialHandler onCredential, Apple::ErrorHandler onError);
  void SignInWithAppleV2(Apple::CredentialHandler onCredential, Apple::ErrorHandler onError);

 private:
  void Update() override;

  Task<> Reconnect(std::string appleUserId, OutcomeHandler handle);
  void QuickLogin(OutcomeHandler handle);
  void FullLogin(OutcomeHandler handle);
  Task<> UseCredential(Apple::Credential credential, OutcomeHandler handle);
  Task<ConnectOutcome> Link(std::string token);
  void Report(const ConnectOutcome& outcome, const OutcomeHandler& handle);

  std::shared_ptr<Roz::NakamaSystem> _nakamaSystem;
  Roz::LoggerRef _logger;
  // Null on an unsupported platform.
  std::unique_ptr<Apple::Manager> _appleSignInManager;
  std::string platformToken_;
  ConnectOutcome lastOutcome_;
  bool initialized_ = false, credentialsRevoked_ = false;
};

}  // namespace Vorne::Client

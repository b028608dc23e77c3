#include "services/accounts/apple_system.h"

#include "platform/device/preferences.h"
#include "platform/device/protected_storage.h"
#include "services/accounts/identity_link.h"

namespace Vorne::Client {

namespace {

using CredentialState = Sdk::AppleSignIn::CredentialState;

void ForgetUser() { Preferences::Get().DeleteKey(AppleSystem::kAppleUserIdKey); }

}  // namespace

void AppleSystem::SetUp(std::shared_ptr<Roz::NakamaSystem> nakamaSystem, Roz::LoggerRef logger) {
  nakamaSystem_ = std::move(nakamaSystem);
  logger_ = std::move(logger);
}

Task<> AppleSystem::InitializeAsync() {
  if (initialized_) return {};
  if (Apple::Get().IsCurrentPlatformSupported()) {
    logger_->Info("[Apple System] Started ");
    appleSignInManager_ = Apple::Get().CreateManager();
    appleSignInManager_->SetCredentialsRevokedCallback([this](const std::string&) {
      credentialsRevoked_ = true;
      ForgetUser();
    });
    logger_->Info("[Apple System] Initialized ");
  } else {
    logger_->Info("[Apple System] Current platform isn't supported ");
  }
  initialized_ = true;
  return {};
}

void AppleSystem::Update() {
  if (appleSignInManager_) appleSignInManager_->Update();
}

void AppleSystem::ConnectProvider(OutcomeHandler handle) {
  logger_->Info("[Apple Sign-In] ConnectProvider");
  if (!appleSignInManager_) return;
  if (Preferences::Get().HasKey(kAppleUserIdKey))
    Reconnect(Preferences::Get().GetString(kAppleUserIdKey), std::move(handle));
  else
    QuickLogin(std::move(handle));
}

Task<> AppleSystem::Reconnect(std::string appleUserId, OutcomeHandler handle) {
  const Nakama::ApiAccount account =
      co_await nakamaSystem_->Client().GetAccountAsync(nakamaSystem_->Session());
  const bool linked = !account.User.AppleId.empty();
  CheckCredentialStatusForUserId(appleUserId, [=, this](CredentialState state) {
    if (state == CredentialState::Transferred) return;
    if (state != CredentialState::Authorized)
      ForgetUser();
    else if (linked)
      return Report({PlatformResponse::Linked}, handle);
    FullLogin(handle);
  });
}

void AppleSystem::QuickLogin(OutcomeHandler handle) {
  AttemptQuickLoginV2([=, this](const Apple::Credential& credential) { UseCredential(credential, handle); },
                      [=, this](const std::string&) {
                        logger_->Info("[Apple Sign-In] Quick login failed, trying with regular apple login");
                        FullLogin(handle);
                      });
}

void AppleSystem::FullLogin(OutcomeHandler handle) {
  SignInWithAppleV2(
      [=, this](const Apple::Credential& credential) {
        logger_->Info("[Apple Sign-In] SignInWithAppleV2");
        UseCredential(credential, handle);
      },
      [=, this](const std::string&) { Report({PlatformResponse::Error}, handle); });
}

Task<> AppleSystem::UseCredential(Apple::Credential credential, OutcomeHandler handle) {
  Preferences::Get().SetString(kAppleUserIdKey, credential.userId);
  ConnectOutcome outcome{PlatformResponse::Error};
  if (!credential.identityToken.empty()) outcome = co_await Link(credential.identityToken);
  if (outcome.response == PlatformResponse::Linked && !co_await ConfirmLink(nakamaSystem_))
    outcome = {PlatformResponse::Error};
  logger_->InfoFormat("[Apple Sign-In] SignInWithAppleV2 response: {} {}", NameOf(outcome.response),
                      DescribeSession(outcome.session));
  Report(outcome, handle);
}

Task<ConnectOutcome> AppleSystem::Link(std::string token) {
  platformToken_ = token;
  ProtectedStorage::Get().SetString(kPlatformTokenKey, token);
  logger_->Info("**** APPLE RESPONSE START LINK FB ASYNC: ");
  constexpr bool kCreate = false;
  const auto nakama = nakamaSystem_;
  return LinkIdentity(
      {.nakamaSystem = nakama,
       .logger = logger_,
       .logTag = "APPLE",
       .providerName = "Apple",
       .link = [=] { return nakama->Client().LinkAppleAsync(nakama->Session(), token); },
       .authenticate = [=] { return nakama->Client().AuthenticateAppleAsync(token, "", kCreate); }});
}

void AppleSystem::Report(const ConnectOutcome& outcome, const OutcomeHandler& handle) {
  lastOutcome_ = outcome;
  if (handle) handle(outcome);
}

bool AppleSystem::IsSignedIn(SignedInHandler signedIn) {
  if (!appleSignInManager_ || !Preferences::Get().HasKey(kAppleUserIdKey)) {
    if (signedIn) signedIn(false);
    return false;
  }
  CheckCredentialStatusForUserId(Preferences::Get().GetString(kAppleUserIdKey), [=](CredentialState state) {
    if (state == CredentialState::Transferred) return;
    const bool authorized = state == CredentialState::Authorized;
    if (!authorized) ForgetUser();
    if (signedIn) signedIn(authorized);
  });
  // The manager answers in a later update.
  return false;
}

void AppleSystem::SignOut() {
  ForgetUser();
  ProtectedStorage::Get().DeleteKey(kPlatformTokenKey);
}

Task<UnlinkPlatformResponse> AppleSystem::UnlinkProvider() {
  const std::string token = ProtectedStorage::Get().GetString(kPlatformTokenKey);
  if (token.empty()) co_return UnlinkPlatformResponse::None;
  try {
    co_await nakamaSystem_->Client().UnlinkAppleAsync(nakamaSystem_->Session(), token);
    co_return UnlinkPlatformResponse::Unlinked;
  } catch (const Nakama::ApiResponseException& error) {
    logger_->Error("An error has occured while trying to unlink apple ; message: " + Describe(error));
    co_return UnlinkPlatformResponse::Error;
  }
}

void AppleSystem::CheckCredentialStatusForUserId(const std::string& appleUserId,
                                                 Apple::StateHandler callback) {
  appleSignInManager_->GetCredentialState(appleUserId, callback,
                                          [=](const std::string&) { callback(CredentialState::NotFound); });
}

void AppleSystem::AttemptQuickLoginV2(Apple::CredentialHandler onCredential, Apple::ErrorHandler onError) {
  appleSignInManager_->QuickLogin(std::move(onCredential), std::move(onError));
}

void AppleSystem::SignInWithAppleV2(Apple::CredentialHandler onCredential, Apple::ErrorHandler onError) {
  appleSignInManager_->LoginWithAppleId({.includeFullName = true, .includeEmail = true},
                                        std::move(onCredential), std::move(onError));
}

}  // namespace Vorne::Client

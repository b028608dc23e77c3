/*
 * Signs the player in with Apple and links the resulting identity to the backend account.
 * ConnectProvider starts with Reconnect if a user id is stored and with QuickLogin if not; both
 * can fall back to FullLogin. Either login ends in UseCredential, which links, confirms and
 * reports. SetUp must come before InitializeAsync, and that before connecting. Answers from the
 * sign-in manager depend on Update being called.
 */
#include "services/accounts/apple_system.h"

#include "platform/backend/log_failure.h"
#include "platform/device/preferences.h"
#include "platform/device/protected_storage.h"
#include "services/accounts/identity_link.h"

namespace Vorne::Client {

namespace {

using CredentialState = Sdk::AppleSignIn::CredentialState;

// Drops only the id, which sends the next connect to a quick login. The platform token stays in
// protected storage, where UnlinkProvider can still find it.
void ForgetUser() { Preferences::Get().DeleteKey(AppleSystem::_appleUserIdKey); }

}  // namespace

void AppleSystem::SetUp(std::shared_ptr<Roz::NakamaSystem> nakamaSystem, Roz::LoggerRef logger) {
  _nakamaSystem = std::move(nakamaSystem);
  _logger = std::move(logger);
}

Task<> AppleSystem::InitializeAsync() {
  // A repeated call must not replace the manager, which may have requests pending.
  if (initialized_) return {};
  if (Apple::Get().IsCurrentPlatformSupported()) {
    _logger->Info("[Apple System] Started ");
    _appleSignInManager = Apple::Get().CreateManager();
    // Capturing this is tied to the manager's lifetime, and this object owns the manager.
    _appleSignInManager->SetCredentialsRevokedCallback([this](const std::string&) {
      credentialsRevoked_ = true;
      ForgetUser();
    });
    _logger->Info("[Apple System] Initialized ");
  } else {
    _logger->Info("[Apple System] Current platform isn't supported ");
  }
  // Set on unsupported platforms too. There the manager stays null, which is what the other
  // methods test for.
  initialized_ = true;
  return {};
}

void AppleSystem::Update() {
  if (_appleSignInManager) _appleSignInManager->Update();
}

void AppleSystem::ConnectProvider(OutcomeHandler handle) {
  _logger->Info("[Apple Sign-In] ConnectProvider");
  // On an unsupported platform `handle` is not called.
  if (!_appleSignInManager) return;
  if (Preferences::Get().HasKey(_appleUserIdKey))
    Nakama::LogFailure(Reconnect(Preferences::Get().GetString(_appleUserIdKey), std::move(handle)));
  else
    QuickLogin(std::move(handle));
}

// Takes its arguments by value, because they must survive the wait for the account.
Task<> AppleSystem::Reconnect(std::string appleUserId, OutcomeHandler handle) {
  const Nakama::ApiAccount account =
      co_await _nakamaSystem->Client().GetAccountAsync(_nakamaSystem->Session());
  // The backend decides whether the identity is linked; Apple only tells whether the stored user
  // is still authorized. Both must hold to skip the login.
  const bool linked = !account.User.AppleId.empty();
  CheckCredentialStatusForUserId(appleUserId, [=, this](CredentialState state) {
    if (state == CredentialState::Transferred) return;
    // An authorized and linked user is reported as Linked at once, with an empty session. An
    // authorized but unlinked one goes on to the full login and keeps the id; in other states the
    // id is dropped first.
    if (state != CredentialState::Authorized)
      ForgetUser();
    else if (linked)
      return Report({PlatformResponse::Linked}, handle);
    FullLogin(handle);
  });
}

// A failure here is not reported to the caller; it leads to the full login, whose result is the
// one that counts.
void AppleSystem::QuickLogin(OutcomeHandler handle) {
  AttemptQuickLoginV2(
      [=, this](const Apple::Credential& credential) {
        Nakama::LogFailure(UseCredential(credential, handle));
      },
      [=, this](const std::string&) {
        _logger->Info("[Apple Sign-In] Quick login failed, trying with regular apple login");
        FullLogin(handle);
      });
}

void AppleSystem::FullLogin(OutcomeHandler handle) {
  SignInWithAppleV2(
      [=, this](const Apple::Credential& credential) {
        _logger->Info("[Apple Sign-In] SignInWithAppleV2");
        Nakama::LogFailure(UseCredential(credential, handle));
      },
      [=, this](const std::string&) { Report({PlatformResponse::Error}, handle); });
}

Task<> AppleSystem::UseCredential(Apple::Credential credential, OutcomeHandler handle) {
  // Stored before the link is tried, so after a failed link the next connect goes through
  // Reconnect.
  Preferences::Get().SetString(_appleUserIdKey, credential.userId);
  ConnectOutcome outcome{PlatformResponse::Error};
  // Without an identity token there is nothing to link, and the outcome stays Error.
  if (!credential.identityToken.empty()) outcome = co_await Link(credential.identityToken);
  // A link counts only once the account can be read back. ConfirmLink also saves the auth token,
  // so it runs for Linked alone.
  if (outcome.response == PlatformResponse::Linked && !co_await ConfirmLink(_nakamaSystem))
    outcome = {PlatformResponse::Error};
  _logger->InfoFormat("[Apple Sign-In] SignInWithAppleV2 response: {} {}", NameOf(outcome.response),
                      DescribeSession(outcome.session));
  Report(outcome, handle);
}

Task<ConnectOutcome> AppleSystem::Link(std::string token) {
  platformToken_ = token;
  // UnlinkProvider reads the token from storage, which lets it work after a restart, when
  // platformToken_ is empty.
  ProtectedStorage::Get().SetString(_applePlatformToken, token);
  _logger->Info("**** APPLE RESPONSE START LINK FB ASYNC: ");
  constexpr bool kCreate = false;
  // The lambdas below hold the shared pointer and the token, and do not use this object. The
  // session is read when they run.
  const auto nakama = _nakamaSystem;
  return LinkIdentity(
      {.nakamaSystem = nakama,
       .logger = _logger,
       .logTag = "APPLE",
       .providerName = "Apple",
       .link = [=] { return nakama->Client().LinkAppleAsync(nakama->Session(), token); },
       .authenticate = [=] { return nakama->Client().AuthenticateAppleAsync(token, "", kCreate); }});
}

void AppleSystem::Report(const ConnectOutcome& outcome, const OutcomeHandler& handle) {
  // Recorded before the call, so a handler that asks ProviderPlatformResponse sees this outcome.
  lastOutcome_ = outcome;
  if (handle) handle(outcome);
}

// The return value is false in every case; a positive answer comes only through `signedIn`.
// Without a manager or a stored id that callback runs before the return.
bool AppleSystem::IsSignedIn(SignedInHandler signedIn) {
  if (!_appleSignInManager || !Preferences::Get().HasKey(_appleUserIdKey)) {
    if (signedIn) signedIn(false);
    return false;
  }
  CheckCredentialStatusForUserId(Preferences::Get().GetString(_appleUserIdKey), [=](CredentialState state) {
    if (state == CredentialState::Transferred) return;
    const bool authorized = state == CredentialState::Authorized;
    if (!authorized) ForgetUser();
    if (signedIn) signedIn(authorized);
  });
  // The manager answers in a later update.
  return false;
}

// Call it after UnlinkProvider, which answers None once the token is gone.
void AppleSystem::SignOut() {
  ForgetUser();
  ProtectedStorage::Get().DeleteKey(_applePlatformToken);
}

Task<UnlinkPlatformResponse> AppleSystem::UnlinkProvider() {
  const std::string token = ProtectedStorage::Get().GetString(_applePlatformToken);
  // No stored token means nothing to send, so the backend is not asked.
  if (token.empty()) co_return UnlinkPlatformResponse::None;
  try {
    co_await _nakamaSystem->Client().UnlinkAppleAsync(_nakamaSystem->Session(), token);
    co_return UnlinkPlatformResponse::Unlinked;
  } catch (const std::exception& error) {
    // Refused or never answered alike: the player is told, and may try again.
    _logger->Error("An error has occured while trying to unlink apple ; message: " + Describe(error));
    co_return UnlinkPlatformResponse::Error;
  }
}

void AppleSystem::CheckCredentialStatusForUserId(const std::string& appleUserId,
                                                 Apple::StateHandler callback) {
  // Turns a failed query into a state, so callers handle one callback and treat it like any other
  // unauthorized user.
  _appleSignInManager->GetCredentialState(appleUserId, callback,
                                          [=](const std::string&) { callback(CredentialState::NotFound); });
}

void AppleSystem::AttemptQuickLoginV2(Apple::CredentialHandler onCredential, Apple::ErrorHandler onError) {
  _appleSignInManager->QuickLogin(std::move(onCredential), std::move(onError));
}

void AppleSystem::SignInWithAppleV2(Apple::CredentialHandler onCredential, Apple::ErrorHandler onError) {
  _appleSignInManager->LoginWithAppleId({.includeFullName = true, .includeEmail = true},
                                        std::move(onCredential), std::move(onError));
}

}  // namespace Vorne::Client

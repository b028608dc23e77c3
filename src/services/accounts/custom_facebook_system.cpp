/*
 * Logs in through the Facebook SDK and links the identity to the backend account.
 * InitializeProvider and ConnectProvider run the same flow: LogInAndLink asks for the login, Link
 * sends the token, and ConfirmLink checks the account before the handler is told. The SDK holds
 * the login and its token; this class keeps only a copy of the last token and the last outcome.
 */
#include "services/accounts/custom_facebook_system.h"

#include "platform/backend/log_failure.h"
#include "platform/core/strings.h"
#include "services/accounts/identity_link.h"

namespace Vorne::Client {

void CustomFacebooksystem::InitializeProvider(OutcomeHandler handle) {
  // Returns without waiting for the login. An exception in the flow goes to LogFailure, and
  // `handle` is then not called.
  Nakama::LogFailure(LogInAndLink(std::move(handle)));
}

Task<> CustomFacebooksystem::LogInAndLink(OutcomeHandler handle) {
  auto& facebook = Sdk::Facebook::Get();
  const auto result = co_await facebook.LogInWithReadPermissions({"public_profile", "email", "user_friends"});

  // A user who was logged in before is linked even if this login failed.
  ConnectOutcome outcome;
  if (facebook.IsLoggedIn())
    outcome = co_await Link();
  else
    outcome.response = ExplainFailedLogin(result);
  _logger->InfoFormat("**** FB RESPONSE: item1:{} item2:{}", NameOf(outcome.response),
                      DescribeSession(outcome.session));

  // A link whose account cannot be found afterwards is turned into an Error, and its session is
  // dropped with it.
  if (outcome.response == PlatformResponse::Linked && !co_await ConfirmLink(_nakamaSystem)) {
    _logger->Info("**** FB RESPONSE ACCOUNT IS NULL!");
    outcome = {PlatformResponse::Error};
  }
  // Stored first, so the handler can already read it through ProviderPlatformResponse.
  lastOutcome_ = outcome;
  if (handle) handle(outcome);
}

Task<ConnectOutcome> CustomFacebooksystem::Link() {
  // The local copy is for the lambdas below, which then do not depend on this object or on a later
  // change of platformToken_.
  const std::string token = platformToken_ = Sdk::Facebook::Get().AccessToken();
  _logger->Info("**** FB RESPONSE START LINK FB ASYNC: ");
  constexpr bool kImportFriends = true, kCreate = false;
  const auto nakama = _nakamaSystem;
  return LinkIdentity(
      {.nakamaSystem = nakama,
       .logger = _logger,
       .logTag = "FB",
       .providerName = "Facebook",
       .link = [=] { return nakama->Client().LinkFacebookAsync(nakama->Session(), token, kImportFriends); },
       .authenticate =
           [=] { return nakama->Client().AuthenticateFacebookAsync(token, "", kCreate, kImportFriends); }});
}

PlatformResponse CustomFacebooksystem::ExplainFailedLogin(
    const std::optional<Sdk::Facebook::LoginResult>& result) const {
  // The order matters: the later checks read the result, and a cancelled login must not be taken
  // for a failed one.
  if (!result) {
    _logger->Error("**** FB RESPONSE RESULT IS NULL!");
    return PlatformResponse::None;
  }
  if (result->cancelled) {
    _logger->Error("**** FB RESPONSE USER CANCELLED");
    return PlatformResponse::Cancelled;
  }
  // An error made only of whitespace counts as no message.
  if (Trim(result->error).empty()) {
    _logger->Error("**** FB RESPONSE FACEBOOK FAILED WITH NO ERROR MESSAGE");
    _logger->Error("Facebook login failed with no error message");
  } else {
    _logger->Error("**** FB RESPONSE FACEBOOK RESULT ERRORR: " + result->error);
    _logger->Error("Facebook login failed with error: " + result->error);
  }
  return PlatformResponse::Error;
}

bool CustomFacebooksystem::IsSignedIn(SignedInHandler signedIn) {
  const auto& account = _nakamaSystem->Account();
  // Needs both sides: an account linked to Facebook while the SDK is logged out answers false, and
  // so does a login without a link. Nothing has to be asked, so the callback runs before the
  // return.
  const bool answer = account && !account->User.FacebookId.empty() && Sdk::Facebook::Get().IsLoggedIn();
  if (signedIn) signedIn(answer);
  return answer;
}

Task<UnlinkPlatformResponse> CustomFacebooksystem::UnlinkProvider() {
  const std::string token = Sdk::Facebook::Get().AccessToken();
  // The token comes from the SDK, so unlinking needs a current login; without one the backend is
  // not called.
  if (token.empty()) co_return UnlinkPlatformResponse::None;
  _logger->Info("**** FB RESPONSE START UnLINK FB ASYNC: ");
  try {
    co_await _nakamaSystem->Client().UnlinkFacebookAsync(_nakamaSystem->Session(), token);
    // Shares the try with the unlink, so a failure of either call is answered with Error.
    co_await _nakamaSystem->Client().GetAccountAsync(_nakamaSystem->Session());
    co_return UnlinkPlatformResponse::Unlinked;
  } catch (const std::exception& error) {
    // Refused or never answered alike: the player is told, and may try again.
    _logger->Error("An error has occured while trying to unlink facebook ; message: " + Describe(error));
    co_return UnlinkPlatformResponse::Error;
  }
}

}  // namespace Vorne::Client

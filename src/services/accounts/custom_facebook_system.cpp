#include "services/accounts/custom_facebook_system.h"

#include "platform/core/strings.h"
#include "services/accounts/identity_link.h"

namespace Vorne::Client {

Task<> CustomFacebooksystem::LogInAndLink(OutcomeHandler handle) {
  auto& facebook = Sdk::Facebook::Get();
  const auto result = co_await facebook.LogInWithReadPermissions({"public_profile", "email", "user_friends"});

  // A user who was logged in before is linked even if this login failed.
  ConnectOutcome outcome;
  if (facebook.IsLoggedIn())
    outcome = co_await Link();
  else
    outcome.response = ExplainFailedLogin(result);
  logger_->InfoFormat("**** FB RESPONSE: item1:{} item2:{}", NameOf(outcome.response),
                      DescribeSession(outcome.session));

  if (outcome.response == PlatformResponse::Linked && !co_await ConfirmLink(nakamaSystem_)) {
    logger_->Info("**** FB RESPONSE ACCOUNT IS NULL!");
    outcome = {PlatformResponse::Error};
  }
  lastOutcome_ = outcome;
  if (handle) handle(outcome);
}

Task<ConnectOutcome> CustomFacebooksystem::Link() {
  const std::string token = platformToken_ = Sdk::Facebook::Get().AccessToken();
  logger_->Info("**** FB RESPONSE START LINK FB ASYNC: ");
  constexpr bool kImportFriends = true, kCreate = false;
  const auto nakama = nakamaSystem_;
  return LinkIdentity(
      {.nakamaSystem = nakama,
       .logger = logger_,
       .logTag = "FB",
       .providerName = "Facebook",
       .link = [=] { return nakama->Client().LinkFacebookAsync(nakama->Session(), token, kImportFriends); },
       .authenticate =
           [=] { return nakama->Client().AuthenticateFacebookAsync(token, "", kCreate, kImportFriends); }});
}

PlatformResponse CustomFacebooksystem::ExplainFailedLogin(
    const std::optional<Sdk::Facebook::LoginResult>& result) const {
  if (!result) {
    logger_->Error("**** FB RESPONSE RESULT IS NULL!");
    return PlatformResponse::None;
  }
  if (result->cancelled) {
    logger_->Error("**** FB RESPONSE USER CANCELLED");
    return PlatformResponse::Cancelled;
  }
  if (Trim(result->error).empty()) {
    logger_->Error("**** FB RESPONSE FACEBOOK FAILED WITH NO ERROR MESSAGE");
    logger_->Error("Facebook login failed with no error message");
  } else {
    logger_->Error("**** FB RESPONSE FACEBOOK RESULT ERRORR: " + result->error);
    logger_->Error("Facebook login failed with error: " + result->error);
  }
  return PlatformResponse::Error;
}

bool CustomFacebooksystem::IsSignedIn(SignedInHandler signedIn) {
  const auto& account = nakamaSystem_->Account();
  const bool answer = account && !account->User.FacebookId.empty() && Sdk::Facebook::Get().IsLoggedIn();
  if (signedIn) signedIn(answer);
  return answer;
}

Task<UnlinkPlatformResponse> CustomFacebooksystem::UnlinkProvider() {
  const std::string token = Sdk::Facebook::Get().AccessToken();
  if (token.empty()) co_return UnlinkPlatformResponse::None;
  logger_->Info("**** FB RESPONSE START UnLINK FB ASYNC: ");
  try {
    co_await nakamaSystem_->Client().UnlinkFacebookAsync(nakamaSystem_->Session(), token);
    co_await nakamaSystem_->Client().GetAccountAsync(nakamaSystem_->Session());
    co_return UnlinkPlatformResponse::Unlinked;
  } catch (const Nakama::ApiResponseException& error) {
    logger_->Error("An error has occured while trying to unlink facebook ; message: " + Describe(error));
    co_return UnlinkPlatformResponse::Error;
  }
}

}  // namespace Vorne::Client

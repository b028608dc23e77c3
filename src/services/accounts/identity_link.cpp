/*
 * Holds the linking steps shared by the providers, which supply their own backend calls as
 * functions. LinkIdentity tries the link and sorts failures into conflicts and errors; ConfirmLink
 * is called after a success. The rest words outcomes for the log.
 */
#include "services/accounts/identity_link.h"

#include "frame/startup/constants.h"
#include "platform/device/protected_storage.h"

namespace Vorne::Client {

// Takes the attempt by value: the coroutine keeps it alive across its waits, along with the logger
// that the reference below points to.
Task<ConnectOutcome> LinkIdentity(IdentityLink attempt) {
  Roz::ILogger& logger = *attempt.logger;
  const auto fail = [&](const std::exception& error) {
    logger.ErrorFormat("**** {} RESPONSE ERROR OCCURED: {}", attempt.logTag, Describe(error));
  };
  try {
    co_await attempt.link();
    co_return {PlatformResponse::Linked, attempt.nakamaSystem->Session()};
  } catch (const Nakama::ApiResponseException& error) {
    fail(error);
    // The sandbox's identities are proven by the secret of the profile that made them: a name that another
    // profile made is refused as unproven.
    if (error.StatusCode == Nakama::HttpStatus::kUnauthorized) co_return {PlatformResponse::Conflict};
    if (error.StatusCode != Nakama::HttpStatus::kConflict) {
      logger.Error("An error has occured reaching Nakama server; message: " + Describe(error));
      co_return {PlatformResponse::Error};
    }
  } catch (const std::exception& error) {
    fail(error);
    logger.ErrorFormat("An error has occured while connection with {}; message: {}", attempt.providerName,
                       Describe(error));
    co_return {PlatformResponse::Error};
  }
  // Reached only after an HTTP conflict. The wait stands here because C++ forbids co_await inside
  // a catch block; an exception from it goes to the caller.
  co_return {PlatformResponse::Conflict, co_await attempt.authenticate()};
}

Task<bool> ConfirmLink(std::shared_ptr<Roz::NakamaSystem> nakamaSystem) {
  const Nakama::ApiAccount account = co_await nakamaSystem->Client().GetAccountAsync(nakamaSystem->Session());
  if (account.User.Id.empty()) co_return false;
  ProtectedStorage::Get().SetString(Constants::PP_KEY_AUTHTOKEN, nakamaSystem->Session()->AuthToken());
  co_return true;
}

const char* NameOf(PlatformResponse response) {
  // Must follow the order of PlatformResponse: Conflict is 3 and picks the fourth name.
  constexpr const char* kNames[] = {"None", "Linked", "Error", "Conflict", "Cancelled"};
  return kNames[int(response)];
}

std::string DescribeSession(const Nakama::SessionRef& session) {
  return session ? "Session of " + session->UserId() : "";
}

}  // namespace Vorne::Client

#include "frame/startup/session_provider.h"

#include "frame/startup/constants.h"
#include "platform/backend/api_error.h"
#include "platform/backend/client.h"
#include "platform/core/clock.h"
#include "platform/device/profile.h"
#include "platform/device/protected_storage.h"
namespace Vorne::Client {

namespace {

constexpr double kDaySeconds = 24 * 60 * 60;

// A server that was restarted or wiped refuses tokens that have not expired. Any other failure says nothing
// about the session, and passes on.
Task<bool> IsHonoured(Nakama::Client& client, Nakama::SessionRef session) {
  try {
    co_await client.GetAccountAsync(session);
    co_return true;
  } catch (const Nakama::ApiResponseException& error) {
    if (error.StatusCode != Nakama::HttpStatus::kUnauthorized &&
        error.GrpcStatusCode != Nakama::GrpcStatus::kNotFound)
      throw;
    co_return false;
  }
}

}  // namespace

Task<Nakama::SessionRef> RestoreOrSignIn(Nakama::Client& client, std::string deviceId) {
  ProtectedStorage& secrets = ProtectedStorage::Get();
  const Nakama::SessionRef stored = Nakama::Session::Restore(
      secrets.GetString(Constants::PP_KEY_AUTHTOKEN), secrets.GetString(Constants::PP_KEY_REFRESHTOKEN));
  if (stored && !stored->HasExpired(Clock::Get().UnixSeconds() + kDaySeconds)) {
    if (co_await IsHonoured(client, stored)) co_return stored;
  }

  co_await Profile::Get().DeviceIdKept();
  co_return co_await client.AuthenticateDeviceAsync(deviceId);
}

// Written away from the frame. A kill before both tokens are written leaves the last session kept, or, in a
// keyring, one token of each, which the next start does not restore.
void KeepSession(const Nakama::Session& session) {
  ProtectedStorage::Get().SetStrings({{Constants::PP_KEY_AUTHTOKEN, session.AuthToken()},
                                      {Constants::PP_KEY_REFRESHTOKEN, session.RefreshToken()}});
}

}  // namespace Vorne::Client

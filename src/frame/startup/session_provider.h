#pragma once

#include "platform/backend/session.h"
#include "platform/core/task.h"
namespace Vorne::Nakama {
class Client;
}

namespace Vorne::Client {

// The stored session, if it will last another day and the backend still honours it. Otherwise the device
// signs in once its id is on the disk, which makes its account at the first start.
Task<Nakama::SessionRef> RestoreOrSignIn(Nakama::Client& client, std::string deviceId);
// Stores the session for the next start. Only for one that the game accepted: signing in again may give
// another player, whom the game refuses.
void KeepSession(const Nakama::Session& session);

}  // namespace Vorne::Client

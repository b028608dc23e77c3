#pragma once

#include "platform/backend/session.h"
#include "platform/core/task.h"
namespace Vorne::Nakama {
class Client;
}

namespace Vorne::Client {

// The stored session, if it will last another day and the backend still honours it. Otherwise the device
// signs in, which makes its account at the first start, and the new session is stored.
Task<Nakama::SessionRef> RestoreOrSignIn(Nakama::Client& client, std::string deviceId);

}  // namespace Vorne::Client

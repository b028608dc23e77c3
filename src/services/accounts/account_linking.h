#pragma once

// What a view's link and unlink buttons do. Both tell the player how it went, and raise the provider's login
// status event once the account has been read again. Neither needs the view afterwards.

#include "services/accounts/platform_provider.h"

namespace Vorne::Client {

// `source` names the view to analytics: "Settings", "Leaderboard_Panel".
void LinkAccount(PlatformType type, std::string source);
Task<> UnlinkAccount(PlatformType type);

}  // namespace Vorne::Client

#pragma once

// The rule by which every provider links an identity to the player's account.

#include "kit/backend/nakama_system.h"
#include "services/accounts/platform_provider.h"

namespace Vorne::Client {

struct IdentityLink {
  std::shared_ptr<Roz::NakamaSystem> nakamaSystem;
  Roz::LoggerRef logger;
  // The provider as log lines name it: "FB" and "Facebook".
  std::string logTag, providerName;
  std::function<Task<>()> link;
  // Signs in with the same identity, without creating an account.
  std::function<Task<Nakama::SessionRef>()> authenticate;
};

// Linked, Conflict (the identity is another account's) or Error. Fails only when the account that already
// owns the identity cannot be reached.
Task<ConnectOutcome> LinkIdentity(IdentityLink attempt);
// After a link: reads the account and, if there is one, saves the session's auth token and answers true.
Task<bool> ConfirmLink(std::shared_ptr<Roz::NakamaSystem> nakamaSystem);

// For the log; neither holds a token.
const char* NameOf(PlatformResponse response);
std::string DescribeSession(const Nakama::SessionRef& session);

}  // namespace Vorne::Client

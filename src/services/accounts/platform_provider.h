#pragma once

#include <functional>

#include "platform/backend/session.h"

namespace Vorne::Client {
inline namespace SocialConnect {

enum class PlatformType { Facebook, Apple };
enum class PlatformResponse { None, Linked, Error, Conflict, Cancelled };
enum class UnlinkPlatformResponse { None, Unlinked, Error };

struct ConnectOutcome {
  PlatformResponse response = PlatformResponse::None;
  // The player's own after a link made just now; in a conflict, that of the account which owns the identity.
  Nakama::SessionRef session = {};
};

// A service whose identities can be linked to the player's account. Every callback may be empty.
class IPlatformProvider {
 public:
  using OutcomeHandler = std::function<void(const ConnectOutcome&)>;
  using SignedInHandler = std::function<void(bool)>;

  virtual ~IPlatformProvider() = default;

  virtual PlatformType Type() const = 0;
  // Of the last link attempt.
  virtual const std::string& PlatformToken() const = 0;
  virtual const ConnectOutcome& ProviderPlatformResponse() const = 0;

  virtual void InitializeProvider(OutcomeHandler handle) = 0;
  // Signs in and links the identity. `handle` is not called if a backend call after the link fails.
  virtual void ConnectProvider(OutcomeHandler handle) = 0;
  // A provider that has to ask answers false, and tells `signedIn` later.
  virtual bool IsSignedIn(SignedInHandler signedIn) = 0;
  // Forgets the sign-in on this device; the link stays.
  virtual void SignOut() = 0;
  virtual Task<UnlinkPlatformResponse> UnlinkProvider() = 0;
};

}  // namespace SocialConnect
}  // namespace Vorne::Client

#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/sdk/apple_sign_in.h"
#include "platform/sdk/local/journal.h"

namespace Vorne::Sdk {

// Reports an unsupported platform. Once switched on, it acts as a device that its members describe.
class LocalAppleSignIn final : public AppleSignIn {
 public:
  static constexpr char kName[] = "apple";

  explicit LocalAppleSignIn(Journal& journal) : journal_(journal) {}

  // The credential whose token names that sandbox identity.
  static Credential CredentialFor(const std::string& name);

  bool supported = false;
  // What a login yields. Without one, the player cancels.
  std::optional<Credential> credential;
  // A full login makes it Authorized, which a quick login needs. Without one, asking for it fails.
  std::optional<CredentialState> state = CredentialState::NotFound;

  // The player withdraws the game's authorisation in the device's settings.
  void Revoke();

  bool IsCurrentPlatformSupported() const override { return supported; }
  std::unique_ptr<Manager> CreateManager() override;

 private:
  class LocalManager;

  Journal& journal_;
  Event<> revoked_;
};

}  // namespace Vorne::Sdk

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/ambient.h"

namespace Vorne::Sdk {

// Sign in with Apple.
class AppleSignIn : public Ambient<AppleSignIn> {
 public:
  enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

  struct Credential {
    std::string userId;
    // UTF-8. Empty in a credential that is no Apple ID, such as a saved password.
    std::string identityToken;
  };

  struct LoginOptions {
    bool includeFullName = false, includeEmail = false;
  };

  using CredentialHandler = std::function<void(const Credential&)>;
  using StateHandler = std::function<void(CredentialState)>;
  using ErrorHandler = std::function<void(const std::string& error)>;

  // Every answer is delivered from within Update, and none after the manager is gone.
  class Manager {
   public:
    virtual ~Manager() = default;

    virtual void Update() = 0;
    virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;
    // Succeeds without a dialog if the player has authorised the game before.
    virtual void QuickLogin(CredentialHandler onCredential, ErrorHandler onError) = 0;
    // A cancelled dialog is an error.
    virtual void LoginWithAppleId(LoginOptions options, CredentialHandler onCredential,
                                  ErrorHandler onError) = 0;
    virtual void GetCredentialState(const std::string& userId, StateHandler onState,
                                    ErrorHandler onError) = 0;
  };

  virtual ~AppleSignIn() = default;

  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual std::unique_ptr<Manager> CreateManager() = 0;
};

}  // namespace Vorne::Sdk

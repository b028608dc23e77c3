/*
 * Plays Apple sign-in on a simulated device whose public members decide the outcome. A manager
 * works out each result during the request, queues it in answers_ and calls the handler only from
 * Update(), so nothing is answered until the owner pumps it. Managers keep a reference to the
 * device and share its state, journal and revocation event, so the device must outlive them.
 */
#include "platform/sdk/local/local_apple_sign_in.h"

#include "platform/sdk/local/sandbox_identity.h"

namespace Vorne::Sdk {

class LocalAppleSignIn::LocalManager final : public Manager {
 public:
  explicit LocalManager(LocalAppleSignIn& device) : device_(device) {}

  void Update() override {
    // The queue is emptied before the handlers run. A handler that makes another request therefore
    // appends to a fresh vector, answered at the next Update(), instead of growing the one being
    // walked.
    for (const auto& answer : std::exchange(answers_, {})) answer();
  }

  void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) override {
    // A revocation is queued like an answer, so the callback runs from Update() and not inside
    // Revoke().
    revoked_ = device_.revoked_.Subscribe([=, this] { answers_.push_back([=] { callback("Revoked"); }); });
  }

  void QuickLogin(CredentialHandler onCredential, ErrorHandler onError) override {
    device_.journal_.Write(kName, "quick_login");
    const bool authorized = device_.state == CredentialState::Authorized;
    Answer(authorized ? device_.credential : std::nullopt, onCredential, onError, "Not authorized");
  }

  void LoginWithAppleId(LoginOptions options, CredentialHandler onCredential, ErrorHandler onError) override {
    device_.journal_.Write(
        kName, "login",
        {{"full_name", int64_t(options.includeFullName)}, {"email", int64_t(options.includeEmail)}});
    // This also undoes an earlier Revoke(): with a credential present, a full login makes quick
    // logins work again.
    if (device_.credential) device_.state = CredentialState::Authorized;
    Answer(device_.credential, onCredential, onError, "Canceled");
  }

  void GetCredentialState(const std::string&, StateHandler onState, ErrorHandler onError) override {
    Answer(device_.state, onState, onError, "Unknown");
  }

 private:
  template <class Value, class Handler>
  void Answer(std::optional<Value> value, Handler onValue, ErrorHandler onError, const char* error) {
    // The closure copies the value, so a change to the device before the next Update() does not
    // alter an answer already given. The error is copied as a bare pointer and must be a string
    // literal or live as long.
    answers_.push_back([=] { value ? onValue(*value) : onError(error); });
  }

  LocalAppleSignIn& device_;
  std::vector<std::function<void()>> answers_;
  Subscription revoked_;
};

AppleSignIn::Credential LocalAppleSignIn::CredentialFor(const std::string& name) {
  return {.userId = name, .identityToken = SandboxIdentityToken(kName, name)};
}

void LocalAppleSignIn::Revoke() {
  state = CredentialState::Revoked;
  revoked_.Raise();
}

std::unique_ptr<AppleSignIn::Manager> LocalAppleSignIn::CreateManager() {
  return std::make_unique<LocalManager>(*this);
}

}  // namespace Vorne::Sdk

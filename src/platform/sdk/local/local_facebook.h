#pragma once

#include "platform/scene/component.h"
#include "platform/sdk/facebook.h"
#include "platform/sdk/local/journal.h"

namespace Vorne {

class Button;
class InputField;

}  // namespace Vorne

namespace Vorne::Sdk {

// Asks for a name. Its template is "Sandbox/LoginSheet".
class LoginSheet final : public Component {
 public:
  Handle<InputField> nameField;
  Handle<Button> continueButton, cancelButton;

  // The name, or nothing when the player cancelled.
  Task<std::optional<std::string>> Answer() const { return answer_.GetTask(); }

 private:
  void OnEnable() override;
  void Update() override;
  void Finish(std::optional<std::string> name);
  std::string TypedName() const;

  TaskCompletionSource<std::optional<std::string>> answer_;
};

// Logs in as whoever the player names on the login sheet. The token names that identity with this profile's
// secret (sandbox_identity.h), and is kept in protected storage until the player logs out.
class LocalFacebook final : public Facebook {
 public:
  static constexpr char kName[] = "facebook";

  explicit LocalFacebook(Journal& journal) : journal_(journal) {}

  static std::string TokenFor(const std::string& name);

  // Whether InitAsync succeeds.
  bool available = true;

  bool IsInitialized() const override { return initialized_; }
  Task<> InitAsync() override;
  void ActivateApp() override;
  Task<std::optional<LoginResult>> LogInWithReadPermissions(std::vector<std::string> permissions) override;
  bool IsLoggedIn() const override { return !token_.empty(); }
  std::string AccessToken() const override { return token_; }
  void LogOut() override;

 private:
  Journal& journal_;
  std::string token_;
  bool initialized_ = false;
};

}  // namespace Vorne::Sdk

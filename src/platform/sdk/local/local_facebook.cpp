/*
 * Signs a player in under a name typed on a sheet, and holds the resulting token both in token_
 * and in protected storage. InitAsync() restores the stored token, so a login carries over to the
 * next run; a new login replaces both copies and LogOut() clears both. Being logged in means no
 * more than token_ not being empty.
 */
#include "platform/sdk/local/local_facebook.h"

#include "platform/core/strings.h"
#include "platform/device/protected_storage.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/sdk/local/sandbox_identity.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace Vorne::Sdk {

namespace {

constexpr char kTokenKey[] = "sandbox.facebook.token";

}  // namespace

void LoginSheet::OnEnable() {
  WhileEnabled(continueButton->onClick, [this] { Finish(TypedName()); });
  WhileEnabled(cancelButton->onClick, [this] { Finish(std::nullopt); });
}

// The name is trimmed first, so one made of spaces alone keeps the button off.
void LoginSheet::Update() { continueButton->interactable = !TypedName().empty(); }

void LoginSheet::Finish(std::optional<std::string> name) {
  // answer_ belongs to this component, so it is set before the object goes; otherwise the waiting
  // login could be left without an answer.
  answer_.SetResult(std::move(name));
  Object().Destroy();
}

std::string LoginSheet::TypedName() const { return std::string(Trim(nameField->GetText())); }

std::string LocalFacebook::TokenFor(const std::string& name) { return SandboxIdentityToken(kName, name); }

Task<> LocalFacebook::InitAsync() {
  initialized_ = available;
  if (!initialized_) return {};
  token_ = ProtectedStorage::Get().GetString(kTokenKey);
  // One kept before tokens carried the profile's secret names the identity alone.
  constexpr std::string_view kSecretlessPrefix = "sandbox:";
  // "sandbox:ann" has no colon after its first 8 characters, so it is rebuilt as TokenFor("ann")
  // and stored. "sandbox:<secret>:ann" has one and is kept as it is. An empty token fails the
  // prefix test and stays logged out.
  if (token_.starts_with(kSecretlessPrefix) && token_.find(':', kSecretlessPrefix.size()) == token_.npos) {
    token_ = TokenFor(token_.substr(kSecretlessPrefix.size()));
    ProtectedStorage::Get().SetString(kTokenKey, token_);
  }
  return {};
}

void LocalFacebook::ActivateApp() { journal_.Write(kName, "activate_app"); }

Task<std::optional<Facebook::LoginResult>> LocalFacebook::LogInWithReadPermissions(
    std::vector<std::string> permissions) {
  journal_.Write(kName, "log_in", {{"permissions", permissions}});
  const Template* build = Resources::Get().Find<Template>("Sandbox/LoginSheet");
  if (!initialized_ || !build) co_return LoginResult{.error = "Login is not available."};

  const auto name =
      co_await World::Get().Persistent().Instantiate(*build, "LoginSheet").Get<LoginSheet>()->Answer();
  // A cancelled or unavailable login returns before token_ is touched, so an earlier login stays
  // in force.
  if (!name) co_return LoginResult{.cancelled = true};
  token_ = TokenFor(*name);
  ProtectedStorage::Get().SetString(kTokenKey, token_);
  co_return LoginResult{};
}

void LocalFacebook::LogOut() {
  token_.clear();
  ProtectedStorage::Get().DeleteKey(kTokenKey);
}

}  // namespace Vorne::Sdk

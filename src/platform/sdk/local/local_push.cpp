/*
 * Journals the push calls and answers the permission prompt from permitted, one frame after it is
 * asked. The token is made at the first grant, stored, and read back at later ones. PushToken()
 * stays empty until a prompt has been granted in this run, even if a token is already stored.
 */
#include "platform/sdk/local/local_push.h"

#include "platform/core/random.h"
#include "platform/core/scheduler.h"
#include "platform/device/protected_storage.h"

namespace Vorne::Sdk {

void LocalPush::Start(const std::string& appId, const std::map<std::string, bool>& settings) {
  Properties values = {{"app_id", appId}};
  for (const auto& [name, on] : settings) values.emplace_back(name, on ? "true" : "false");
  journal_.Write(kName, "start", values);
}

void LocalPush::SetInFocusDisplay(InFocusDisplay display) {
  journal_.Write(kName, "set_in_focus_display", {{"display", int(display)}});
}

void LocalPush::PromptForPermission() {
  journal_.Write(kName, "prompt_for_permission");
  // The delay lets the caller return before any event is raised. The callback holds this, so the
  // object must still exist in the next frame.
  Scheduler::Get().At(Scheduler::Phase::NextFrame, [this] { Answer(); });
}

void LocalPush::Answer() {
  constexpr char kTokenKey[] = "sandbox.push.token";
  onPermissionChanged.Raise(permitted ? "Authorized" : "Denied");
  if (permitted) {
    ProtectedStorage& secrets = ProtectedStorage::Get();
    token_ = secrets.GetString(kTokenKey);
    if (token_.empty()) secrets.SetString(kTokenKey, token_ = "sandbox-push-" + FreshUuid());
  }
  // Raised after token_ is filled, so a handler can read PushToken() at once. The permission event
  // above comes too early for that.
  onSubscriptionChanged.Raise(permitted);
}

void LocalPush::SetExternalUserId(const std::string& id) {
  journal_.Write(kName, "set_external_user_id", {{"id", id}});
}

}  // namespace Vorne::Sdk

/*
 * Checks a new name locally, then sends it to the backend and hides the popup only if the change
 * went through. The done button leads to Rename, which updates the account, awaits both refreshes
 * and only then announces NameChanged. The renaming_ flag spans that whole run, so a second press
 * can't start another.
 */
#include "frame/menu/change_name_popup.h"

#include "frame/startup/game_coordinator.h"
#include "frame/ui/custom_events.h"
#include "frame/ui/general_popup.h"
#include "kit/backend/nakama_system.h"
#include "kit/systems/custom_logger.h"
#include "platform/backend/log_failure.h"
#include "platform/core/strings.h"

namespace Vorne::Client {

namespace {

constexpr size_t kShortestName = 4;

}  // namespace

void ChangeNamePopup::OnEnable() {
  WhileEnabled(closeButton->onClick, [this] { OnCloseButtonClicked(); });
  WhileEnabled(doneButton->onClick, [this] { OnDoneButtonClicked(); });
}

void ChangeNamePopup::OnDoneButtonClicked() {
  if (renaming_) return;
  const std::string& name = nameField->GetText();
  // Counts UTF-16 units, not letters: two emoji of two units each make 4 and pass.
  if (Utf16Length(name) < kShortestName)
    Refuse("Name must be 4 characters or more");
  else if (ToUpperAscii(name).starts_with("PLAYER"))
    Refuse("Name cannot start with \"Player\"");
  else {
    renaming_ = true;
    // A lost connection or an unreadable reply leaves the dialog open for another try.
    Nakama::LogFailure(Rename(name)).OnDone([self = Handle(this)] {
      if (self) self->renaming_ = false;
    });
  }
}

// Takes the name by value: the coroutine needs its own copy, as the field's text can change while
// it waits.
Task<> ChangeNamePopup::Rename(std::string name) {
  const auto nakama = GameCoordinator::Instance().nakamaSystem;
  try {
    co_await nakama->Client().UpdateAccountAsync(nakama->Session(), name);
    // The session's token carries the name too.
    co_await nakama->SessionRefreshAsync();
    co_await nakama->RefreshAsync();
    CustomEvents::Get().NameChanged.Raise();
    Hide();
  } catch (const Nakama::ApiResponseException& error) {
    GameCoordinator::Instance().logger->Warn("Error code is:" + Describe(error));
    if (error.GrpcStatusCode == Nakama::GrpcStatus::kInvalidArgument && IsAlive())
      Refuse("Username is already in use, please choose another name");
  }
}

void ChangeNamePopup::Refuse(std::string reason) const {
  ShowNotice({.message = std::move(reason), .size = {{1000, 600}}, .sortingOrder = SortingOrder() + 1});
}

}  // namespace Vorne::Client

/*
 * Lets an admin accept or turn down a request to join. Either answer is sent without waiting for
 * its reply, and the row goes back to its pool at once.
 */
#include "social/chat/chat_request_list_item.h"

#include "platform/backend/log_failure.h"
#include "social/social_services.h"

namespace Vorne::Client {

using namespace Social;

void ChatRequestListItem::Init(const Nakama::ApiUser& user, std::string groupId, Completed completed) {
  nameText->SetText(user.Username);
  _userId = user.Id;
  _groupId = std::move(groupId);
  _completed = std::move(completed);
}

void ChatRequestListItem::OnGet() {
  yesButton->onClick.Add([this] { OnYesClick(); });
  noButton->onClick.Add([this] { OnNoClick(); });
}

void ChatRequestListItem::OnReturn() {
  // Without this, a reused row would answer twice for one tap.
  yesButton->onClick.Clear();
  noButton->onClick.Clear();
}

void ChatRequestListItem::OnYesClick() {
  Nakama::LogFailure(Teams().ApproveJoinRequestAsync(_groupId, _userId));
  Complete(true);
}

void ChatRequestListItem::OnNoClick() {
  Nakama::LogFailure(Teams().RejectJoinRequestAsync(_groupId, _userId));
  Complete(false);
  Play(SoundType::TeamJoinRequestDeniedSFX);
}

void ChatRequestListItem::Complete(bool approved) {
  // OnReturn leaves the callback in place, so it can still be called after the row has gone back.
  ReturnRow(*this);
  _completed(approved);
}

}  // namespace Vorne::Client

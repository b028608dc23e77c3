#pragma once

#include <set>

#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "social/busy_flag.h"
#include "social/chat/chat_message_list_item.h"
#include "social/chat/chat_refill_list_item.h"
#include "social/chat/chat_request_list_item.h"
#include "social/chat/next_refill_button.h"
#include "social/lists/keyed_rows.h"

namespace Vorne::Client {

// The player's team: one list of chat, requests to join and requests for tickets, in the order they came. It
// has no polling of its own, and changes only the rows that differ after each refresh of the teams page.
class MyTeamPanel final : public Component {
 public:
  Template chatMessageListItemTemplate, chatRequestListItemTemplate, chatRefillListItemTemplate;
  Handle<Button> viewButton, chatButton;
  Handle<ScrollRect> scrollRect;
  Handle<InputField> inputField;
  Handle<Text> teamNameText;
  Handle<Image> teamLogo;
  // One of the two is shown.
  Handle<Button> refillButton;
  Handle<NextRefillButton> nextRefillButton;
  // Says that the team shown is as last read; the chat moves down by that much to make room for it.
  Handle<SceneObject> unreachable;
  float unreachableHeight = 0;

  void ShowUnreachable(bool shown);

 private:
  void OnEnable() override;
  void OnDisable() override;

  RectTransform& Content() const { return *scrollRect->content; }
  void PoolTemplates();
  void ClearContent() { ReturnRows(Content()); }
  void OnRefresh();
  void OnViewClick();
  Task<> ScrollToBottom();
  // Keeps a new row in sight, unless the player has scrolled up to read.
  void FollowNewRows();

  void ShowJoinRequests();

  void ShowNewMessages();
  void RemoveOldMessages();
  void OnChatClick();
  Task<> OnSendMessage(std::string text);

  Task<> ShowRefillTicketsHelpRequests();
  Task<> OnRefillClick();
  void InstantiateRefillListItem(const Roz::DonationRef& d, const Nakama::ApiGroupUser& groupUser);
  void ShowNextRefillTimer(Roz::IDonation& d);
  void OnNextRefillReady();

  // By user id.
  KeyedRows<ChatRequestListItem> _approvalRequests;
  KeyedRows<ChatRefillListItem> _refillRequests;
  // By message id.
  KeyedRows<ChatMessageListItem> _userMessages;
  // Sent since the last refresh. One that was already under way cannot know them.
  std::set<std::string> justSent_;
  // False during the first fill, which is silent.
  bool onEnabled = false;
  BusyFlag asking_;
};

}  // namespace Vorne::Client

#pragma once

#include "kit/backend/economy_records.h"
#include "platform/backend/records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/busy_flag.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// A member's open request for tickets.
class ChatRefillListItem final : public PooledRow<PoolType::ChatRefillListItem> {
 public:
  Handle<Text> username, received;
  Handle<Button> send;
  // Stands in for `send` when the player has nothing to give.
  Handle<SceneObject> thanks;
  Handle<Image> progressBar;

  void Init(const Nakama::ApiGroupUser& groupUser, Roz::DonationRef donation);
  void OnGet() override;
  void OnReturn() override;

 private:
  void OnRefresh();
  Task<> OnSendDonationClick();
  void ShowThanks(bool shown);

  Roz::DonationRef _donation;
  Nakama::ApiGroupUser _user;
  BusyFlag giving_;
};

}  // namespace Vorne::Client

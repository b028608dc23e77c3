#pragma once

#include "platform/backend/records.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "social/lists/pooled_row.h"

namespace Vorne::Client {

// A request to join, for an admin to answer. The answer's outcome shows at the next refresh.
class ChatRequestListItem final : public PooledRow<PoolType::ChatRequestListItem> {
 public:
  using Completed = std::function<void(bool approved)>;

  Handle<Button> yesButton, noButton;
  Handle<Text> nameText;

  // `completed` is called once the row has gone back to its pool.
  void Init(const Nakama::ApiUser& user, std::string groupId, Completed completed);
  void OnGet() override;
  void OnReturn() override;

 private:
  void OnYesClick();
  void OnNoClick();
  void Complete(bool approved);

  std::string _userId, _groupId;
  Completed _completed;
};

}  // namespace Vorne::Client

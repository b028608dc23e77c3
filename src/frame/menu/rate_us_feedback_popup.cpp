/*
 * Sends the player's answer to the backend as a chain of calls, each started after the one before.
 * Send queues the text with score 0 and then closes, which queues the dismissal with score -1
 * behind it.
 */
#include "frame/menu/rate_us_feedback_popup.h"

#include "frame/startup/game_coordinator.h"
#include "frame/ui/general_popup.h"
#include "kit/backend/nakama_system.h"
#include "platform/core/waits.h"

namespace Vorne::Client {

namespace {

constexpr int kSortingOrder = 51, kNoticeSortingOrder = 99;

// Two calls under way at once can overtake each other, so each waits for the one before.
Task<> Rate(Task<> previous, int score, std::string message) {
  co_await previous;
  // A failed call is ignored, so it cannot break the chain for the next one.
  co_await IgnoreFailure(GameCoordinator::Instance().nakamaSystem->RateAppAsync(score, std::move(message)));
}

}  // namespace

void RateUsFeedbackPopup::OnEnable() {
  SetSortingOrder(kSortingOrder);
  WhileEnabled(closeButton->onClick, [this] { ClosePopup(); });
  WhileEnabled(sendbutton->onClick, [this] { Send(); });
}

void RateUsFeedbackPopup::Send() {
  // An empty text queues nothing and leaves the popup open under the notice.
  if (inputText->GetText().empty())
    return ShowNotice({.message = "You can't send an empty feedback",
                       .size = {{1000, 600}},
                       .sortingOrder = kNoticeSortingOrder});
  lastRating_ = Rate(lastRating_, 0, inputText->GetText());
  ClosePopup();
}

void RateUsFeedbackPopup::ClosePopup() {
  lastRating_ = Rate(lastRating_, -1, "Dismissed");
  Hide();
}

}  // namespace Vorne::Client

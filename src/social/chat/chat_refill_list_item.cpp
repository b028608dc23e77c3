/*
 * Shows how far a member's request for tickets has been met and lets the player give to it. Init
 * supplies the request, while OnGet and OnReturn wire and unwire the button as the row leaves and
 * re-enters its pool.
 */
#include "social/chat/chat_refill_list_item.h"

#include <algorithm>

#include "kit/backend/economy_nakama_system.h"
#include "platform/backend/log_failure.h"
#include "platform/ui/ui_tweens.h"
#include "social/social_services.h"

namespace Vorne::Client {

using namespace Social;

void ChatRefillListItem::Init(const Nakama::ApiGroupUser& groupUser, Roz::DonationRef donation) {
  _user = groupUser;
  _donation = std::move(donation);
  OnRefresh();
}

void ChatRefillListItem::OnGet() {
  send->onClick.Add([this] { Nakama::LogFailure(OnSendDonationClick()); });
  progressBar->fillAmount = 0;
}

void ChatRefillListItem::OnReturn() {
  // OnGet adds a handler each time, so one left here would make a single tap on the reused row run
  // twice.
  send->onClick.Clear();
  _donation.reset();
  // A gift still under way keeps only its own token, so a fresh flag lets the row's next request
  // be answered at once.
  giving_ = {};
}

void ChatRefillListItem::OnRefresh() {
  const int64_t count = _donation->Count(), maxCount = _donation->MaxCount();
  username->SetText(_user.User.Username);
  received->SetText(fmt::format("Received {0}/{1}", count, maxCount));
  // At 2 of 5 the bar goes to 0.4; a maximum of zero gives 0 and avoids the division.
  TweenFill(*progressBar, maxCount > 0 ? float(count) / float(maxCount) : 0, 0.2f);

  const std::string player = PlayerId();
  const auto& givers = _donation->Contributors();
  const bool gave =
      std::any_of(givers.begin(), givers.end(), [&](const auto& giver) { return giver.UserId == player; });
  ShowThanks(gave || _donation->UserId == player || count == maxCount);
}

Task<> ChatRefillListItem::OnSendDonationClick() {
  const auto work = giving_.TryBegin();
  // Holds the request across the wait, since OnReturn or Init may change the member meanwhile.
  const Roz::DonationRef donation = _donation;
  if (!work || !donation) co_return;
  co_await Game().economyNakamaSystem->DonateAsync(donation->Id, donation->UserId);
  // Meanwhile the pool may have handed this row to someone else's request.
  if (IsAlive() && _donation && _donation->UserId == donation->UserId) ShowThanks(true);
}

void ChatRefillListItem::ShowThanks(bool shown) {
  thanks->SetActive(shown);
  send->Object().SetActive(!shown);
}

}  // namespace Vorne::Client

/*
 * Fills the popup's texts and ties its continue button to the caller's action.
 */
#include "gameplay/day/day_completed_popup.h"

#include "frame/startup/game_coordinator.h"
#include "services/ads/iron_source_system.h"

namespace Vorne::Client::Popups {

void DayCompletedPopup::SetContent(const std::string& day, const std::string& likes, const std::string& coins,
                                   Callback continueAction) {
  SetSortingOrder(50);
  dayText->SetText("DAY " + day);
  likesText->SetText(likes);
  coinsText->SetText(coins);
  // The action may be empty. It runs before Hide.
  continueButton->onClick.Add([this, continueAction] {
    if (continueAction) continueAction();
    Hide();
  });
  // Asked once, here, so an ad that becomes ready later does not enable the button.
  watchAdButton->interactable = GameCoordinator::Instance().IronSourceSystem->IsRewardedVideoReady();
}

}  // namespace Vorne::Client::Popups

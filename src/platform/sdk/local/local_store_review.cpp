/*
 * Shows a five-star sheet and journals the rating the player submits. LaunchReviewFlow() waits for
 * the sheet, and returns an empty string for a rating and a cancellation alike; only a missing
 * template gives an error.
 */
#include "platform/sdk/local/local_store_review.h"

#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace Vorne::Sdk {

void ReviewSheet::OnEnable() {
  // Stars count from 0 and ratings from 1: pressing the third star (i = 2) chooses 3, which lights
  // stars 0 to 2.
  for (int i = 0; i < int(stars.size()); ++i) WhileEnabled(stars[i]->onClick, [this, i] { Choose(i + 1); });
  WhileEnabled(submitButton->onClick, [this] { Finish(rating_); });
  WhileEnabled(cancelButton->onClick, [this] { Finish(0); });
  // Starts with every star dark and Submit off, so that 0 can only come from Cancel.
  Choose(0);
}

void ReviewSheet::Choose(int rating) {
  rating_ = rating;
  for (int i = 0; i < int(stars.size()); ++i) stars[i]->targetGraphic->SetEnabled(i < rating);
  submitButton->interactable = rating > 0;
}

void ReviewSheet::Finish(int rating) {
  answer_.SetResult(rating);
  Object().Destroy();
}

Task<StoreReview::Request> LocalStoreReview::RequestReviewFlow() { co_return nextRequest; }

Task<std::string> LocalStoreReview::LaunchReviewFlow(Ticket) {
  const Template* build = Resources::Get().Find<Template>("Sandbox/ReviewSheet");
  if (!build) co_return "ErrorLaunchingFlow";
  const int rating =
      co_await World::Get().Persistent().Instantiate(*build, "ReviewSheet").Get<ReviewSheet>()->Answer();
  if (rating > 0) journal_.Write(kName, "review", {{"stars", rating}});
  co_return "";
}

}  // namespace Vorne::Sdk

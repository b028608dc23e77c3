/*
 * Follows both answers to the rating popup: No leads to a written message, Yes to the sheet with
 * stars. The popup is asked for directly, without waiting for the game to offer it.
 */
#include "services/notifications/in_app_review_system.h"
#include "tour.h"

namespace Vorne::Testing {

namespace {

const TourArea area("review", [](Tour& tour) {
  tour.LaunchToMenu();
  Client::InAppReviewSystem& review = *tour.Coordinator().inAppReviewSystem;

  review.ShowRateUsPopup();
  tour.Shoot("RateUsPopup");
  tour.Tap("RateUsPopup/No");
  tour.Tap("RateUsFeedbackPopup/Feedback");
  tour.Type("More noodles, please! And a cat who sleeps on the counter.");
  tour.Shoot("RateUsFeedbackPopup");
  tour.Tap("RateUsFeedbackPopup/Send");
  // Leaves time for the sending before the popup is shown again.
  tour.Wait(1);

  review.ShowRateUsPopup();
  tour.Tap("RateUsPopup/Yes");
  tour.Tap("ReviewSheet/Star4");
  tour.Shoot("ReviewSheet");
});

}  // namespace

}  // namespace Vorne::Testing

#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/sdk/local/journal.h"
#include "platform/sdk/store_review.h"

namespace Vorne {

class Button;

}  // namespace Vorne

namespace Vorne::Sdk {

// Five stars. Its template is "Sandbox/ReviewSheet".
class ReviewSheet final : public Component {
 public:
  // A star is lit while its button's targetGraphic is enabled.
  std::array<Handle<Button>, 5> stars;
  Handle<Button> submitButton, cancelButton;

  // The number of stars given; 0 when the player cancelled.
  Task<int> Answer() const { return answer_.GetTask(); }

 private:
  void OnEnable() override;
  void Choose(int rating);
  void Finish(int rating);

  int rating_ = 0;
  TaskCompletionSource<int> answer_;
};

// Shows the review sheet, and writes a rating to the journal as "review".
class LocalStoreReview final : public StoreReview {
 public:
  static constexpr char kName[] = "store_review";

  explicit LocalStoreReview(Journal& journal) : journal_(journal) {}

  // What a request answers.
  Request nextRequest = {.ticket = Ticket{}};

  Task<Request> RequestReviewFlow() override;
  Task<std::string> LaunchReviewFlow(Ticket ticket) override;

 private:
  Journal& journal_;
};

}  // namespace Vorne::Sdk

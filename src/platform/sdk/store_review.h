#pragma once

#include <optional>
#include <string>

#include "platform/core/ambient.h"
#include "platform/core/task.h"

namespace Vorne::Sdk {

// The app store's own review prompt. An error is the name of its code, and empty for none.
class StoreReview : public Ambient<StoreReview> {
 public:
  // Good for one launch.
  struct Ticket {};

  struct Request {
    std::string error = {};
    std::optional<Ticket> ticket = {};
  };

  virtual ~StoreReview() = default;

  virtual Task<Request> RequestReviewFlow() = 0;
  // Finishes when the prompt has gone, and answers its error. The app never learns the rating.
  virtual Task<std::string> LaunchReviewFlow(Ticket ticket) = 0;
};

}  // namespace Vorne::Sdk

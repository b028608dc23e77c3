#pragma once

#include <memory>

namespace Vorne::Client {

// Lets a button ignore taps while its last one is under way.
//
//   const auto work = joining_.TryBegin();
//   if (!work) co_return;
class BusyFlag {
 public:
  // Empty while an earlier token lives. The token touches nothing when it dies, so a task may outlive its
  // view.
  [[nodiscard]] std::shared_ptr<void> TryBegin() {
    if (!token_.expired()) return nullptr;
    const auto token = std::make_shared<bool>();
    token_ = token;
    return token;
  }

 private:
  std::weak_ptr<void> token_;
};

}  // namespace Vorne::Client

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vorne {

// The token of one handler. The handler is removed when the token is reset or dies.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<void> handler) : handler_(std::move(handler)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&&) = default;

  void Reset() { handler_.reset(); }
  explicit operator bool() const { return handler_ != nullptr; }

 private:
  std::shared_ptr<void> handler_;
};

// Handlers run in the order they were added. One added during a raise waits for the next raise; one
// removed during it is skipped, since its owner may be gone. Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    std::erase_if(handlers_, [](const auto& entry) { return entry.expired(); });
    auto shared = std::make_shared<Handler>(std::move(handler));
    handlers_.push_back(shared);
    return Subscription(std::move(shared));
  }

  // For a handler that lives as long as the event, such as a view's on its own button.
  void Add(Handler handler) { owned_.push_back(Subscribe(std::move(handler))); }

  void Clear() {
    handlers_.clear();
    owned_.clear();
  }

  void Raise(Args... args) const {
    for (const auto& entry : std::vector(handlers_))
      if (auto handler = entry.lock()) (*handler)(args...);
  }

 private:
  std::vector<std::weak_ptr<Handler>> handlers_;
  std::vector<Subscription> owned_;
};

}  // namespace Vorne

#pragma once

#include "platform/core/errors.h"

namespace Vorne {

// An engine module of which one exists at a time. Whoever constructs it injects it: from then until
// its destruction, game code reaches it with T::Get().
template <class T>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  static T& Get() {
    if (!current_) throw InvalidOperationException("This engine module is not running.");
    return static_cast<T&>(*current_);
  }
  static bool IsRunning() { return current_ != nullptr; }

 protected:
  Ambient() {
    if (current_) throw InvalidOperationException("This engine module is already running.");
    current_ = this;
  }
  ~Ambient() { current_ = nullptr; }

 private:
  static inline Ambient* current_ = nullptr;
};

}  // namespace Vorne

#pragma once

#include <concepts>
#include <memory>

#include "platform/core/errors.h"

namespace Vorne {

// Something that handles can point at: its life ends when it is destroyed, which may be well before its
// memory goes.
class Mortal {
 public:
  Mortal(const Mortal&) = delete;
  Mortal& operator=(const Mortal&) = delete;

  bool IsAlive() const { return *alive_; }

 protected:
  Mortal() = default;
  ~Mortal() { EndLife(); }
  void EndLife() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A reference to a scene object or component that knows when it is stale. It then tests false, and using
// it throws StaleHandleException.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target)
      : target_(target), alive_(target ? static_cast<const Mortal*>(target)->alive_ : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  // Null when empty or stale.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw StaleHandleException();
    return *target_;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace Vorne

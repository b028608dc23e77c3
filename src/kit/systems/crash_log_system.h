#pragma once

#include <vector>

#include "kit/systems/enumerable_extensions.h"
#include "kit/systems/roles.h"

namespace Vorne::Roz {

// Passes the user on to every crash-report service; or, given `only`, to those services alone.
class CrashLogSystem final : public ISystem {
 public:
  using Sinks = std::vector<std::shared_ptr<ICrashLogSystem>>;

  explicit CrashLogSystem(std::shared_ptr<const Sinks> sinks) : sinks_(std::move(sinks)) {}

  std::string Name() const override { return "CrashLogSystem"; }

  void SetCrashLogUser(const IUserSystem& userSystem, const std::optional<Sinks>& only = {}) const {
    EnumerableExtensions::ForEach(only ? *only : *sinks_,
                                  [&](const auto& sink) { sink->SetCrashLogUser(userSystem); });
  }

 private:
  std::shared_ptr<const Sinks> sinks_;
};

}  // namespace Vorne::Roz

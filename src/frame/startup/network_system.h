#pragma once

#include "kit/systems/roles.h"

namespace Vorne::Client {

// Tells whether there is a route to the backend's host.
class NetworkSystem final : public Roz::IInitializeSystem {
 public:
  explicit NetworkSystem(std::shared_ptr<Roz::ILogger> logger) : logger_(std::move(logger)) {}

  std::string Name() const override { return "NetworkSystem"; }
  Task<> InitializeAsync() override { return {}; }
  void Failed(Roz::ILogger&, const std::exception_ptr&) override { throw NotImplementedException(); }

  // Asks the device anew on every call.
  bool IsReachable();

 private:
  std::shared_ptr<Roz::ILogger> logger_;
  bool reachable_ = false;
};

}  // namespace Vorne::Client

#pragma once

// The container of services. It keeps one list per role, in the order of registration, and runs each pass
// over its list strictly one service after another. It shares ownership of what is registered.

#include "kit/systems/analytics_system.h"
#include "kit/systems/crash_log_system.h"

namespace Vorne::Roz {

class Systems final : public IInitializeSystem,
                      public IShutdownSystem,
                      public std::enable_shared_from_this<Systems> {
 public:
  Systems(std::string name, LoggerRef logger) : name_(std::move(name)), logger_(std::move(logger)) {}

  // Null until an initialise pass has completed.
  std::shared_ptr<AnalyticsSystem> Analytics;
  std::shared_ptr<CrashLogSystem> CrashLog;

  std::string Name() const override { return name_; }
  bool IsInitialized() const { return initialized_; }
  // The services of the initialise pass, in its order.
  const std::vector<std::shared_ptr<IInitializeSystem>>& InitializeOrder() const { return initialize_; }

  Systems& Add(const std::shared_ptr<ISystem>& system);
  // For a service that is a scene component.
  template <std::derived_from<ISystem> Service>
  Systems& Add(Service& service) {
    return Add(std::shared_ptr<ISystem>(service.shared_from_this(), &service));
  }

  // A service that fails is told so and logged, and the pass goes on.
  Task<> InitializeAsync() override;
  // In these two the first failure ends the pass.
  Task<> PauseAsync(bool pauseStatus);
  Task<> ShutdownAsync() override;

 private:
  std::string name_;
  LoggerRef logger_;
  std::vector<std::shared_ptr<IInitializeSystem>> initialize_;
  std::vector<std::shared_ptr<IShutdownSystem>> shutdown_;
  std::vector<std::shared_ptr<IApplicationPauseSystem>> pause_;
  std::shared_ptr<AnalyticsSystem::Sinks> analytics_ = std::make_shared<AnalyticsSystem::Sinks>();
  std::shared_ptr<CrashLogSystem::Sinks> crashLog_ = std::make_shared<CrashLogSystem::Sinks>();
  bool initialized_ = false;
};

}  // namespace Vorne::Roz

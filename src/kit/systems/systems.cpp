/*
 * Sorts services into lists by the roles they implement, then runs the initialise, pause and
 * shutdown passes over those lists. Initialising ends by building the analytics and crash-log
 * fronts over lists that Add goes on filling.
 */
#include "kit/systems/systems.h"

#include "kit/systems/prerequisite_exception.h"

namespace Vorne::Roz {

namespace {

// The cast gives null for a service without the role. One with several roles joins several lists,
// and each entry shares its ownership.
template <class Role>
void JoinIfItFits(std::vector<std::shared_ptr<Role>>& list, const std::shared_ptr<ISystem>& system) {
  if (auto role = std::dynamic_pointer_cast<Role>(system)) list.push_back(std::move(role));
}

// An exception_ptr does not reveal its type, so the error is thrown again and caught by type.
bool IsPrerequisiteMissing(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const PrerequisiteException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

Systems& Systems::Add(const std::shared_ptr<ISystem>& system) {
  if (!system) throw ArgumentNullException("system");
  JoinIfItFits(initialize_, system);
  JoinIfItFits(shutdown_, system);
  JoinIfItFits(pause_, system);
  JoinIfItFits(*analytics_, system);
  JoinIfItFits(*crashLog_, system);
  return *this;
}

Task<> Systems::InitializeAsync() {
  if (initialized_) co_return;
  // The pass walks a copy, since a service may call Add while it is awaited, and growing the list
  // would break the iteration. A service added that way is not initialised by this pass.
  for (const auto& system : std::vector(initialize_)) {
    try {
      co_await system->InitializeAsync();
      logger_->DebugFormat("{0}, is initialized.", system->Name());
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      system->Failed(*logger_, error);
      if (IsPrerequisiteMissing(error))
        logger_->WarnFormat("{0}, initialize failed: {1}", system->Name(), Describe(error));
      else
        logger_->ErrorFormat("{0}, initialize failed: {1}", system->Name(), Describe(error));
    }
  }
  Analytics = std::make_shared<AnalyticsSystem>(analytics_);
  CrashLog = std::make_shared<CrashLogSystem>(crashLog_);
  // Set last, and also when services have failed: a later call returns at once and does not try
  // them again.
  initialized_ = true;
}

Task<> Systems::PauseAsync(bool pauseStatus) {
  for (const auto& system : std::vector(pause_)) {
    if (pauseStatus) {
      co_await system->PauseAsync();
      logger_->DebugFormat("{0}, is paused.", system->Name());
    } else {
      co_await system->ResumeAsync();
      logger_->DebugFormat("{0}, is resumed.", system->Name());
    }
  }
}

Task<> Systems::ShutdownAsync() {
  for (const auto& system : std::vector(shutdown_)) {
    co_await system->ShutdownAsync();
    logger_->DebugFormat("{0}, is shutdown.", system->Name());
  }
}

}  // namespace Vorne::Roz

/*
 * Requires a ready NakamaSystem; the flag is set after OnInitialize, so a hook that throws can run
 * again.
 */
#include "kit/backend/backend_system.h"

#include "kit/systems/prerequisite_exception.h"

namespace Vorne::Roz {

Task<> BackendSystem::InitializeAsync() {
  if (initialized_) return {};
  if (!nakama_->IsInitialized()) throw PrerequisiteException("NakamaSystem", Name());
  OnInitialize();
  initialized_ = true;
  return {};
}

}  // namespace Vorne::Roz

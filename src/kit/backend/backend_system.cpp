#include "kit/backend/backend_system.h"

namespace Vorne::Roz {

Task<> BackendSystem::InitializeAsync() {
  if (initialized_) return {};
  if (!nakama_->IsInitialized())
    throw InvalidOperationException("Must initialize NakamaSystem before " + Name() + " system.");
  OnInitialize();
  initialized_ = true;
  return {};
}

}  // namespace Vorne::Roz

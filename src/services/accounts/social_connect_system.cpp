/*
 * Fills the table of providers by type and checks at initialization that the backend system is
 * ready.
 */
#include "services/accounts/social_connect_system.h"

#include "kit/backend/nakama_system.h"
#include "kit/systems/prerequisite_exception.h"

namespace Vorne::Client {

SocialConnectSystem::SocialConnectSystem(std::shared_ptr<Roz::NakamaSystem> nakamaSystem,
                                         Roz::LoggerRef logger,
                                         const std::vector<std::shared_ptr<IPlatformProvider>>& providers)
    : _nakamaSystem(std::move(nakamaSystem)), _logger(std::move(logger)) {
  // If two providers share a type, emplace keeps the first.
  for (const auto& provider : providers) _providers.emplace(provider->Type(), provider);
}

Task<> SocialConnectSystem::InitializeAsync() {
  // This is no coroutine, so the exception leaves the call itself rather than the returned task.
  if (!initialized_ && !_nakamaSystem->IsInitialized())
    throw Roz::PrerequisiteException("NakamaSystem", Name());
  initialized_ = true;
  return {};
}

}  // namespace Vorne::Client

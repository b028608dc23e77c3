/*
 * Starts the Facebook SDK unless it already runs, then reports activation; the flag is set last,
 * so a failed attempt can be repeated.
 */
#include "kit/adapters/facebook_system.h"

#include "platform/sdk/facebook.h"

namespace Vorne::Roz {

Task<> FacebookSystem::InitializeAsync() {
  if (initialized_) co_return;
  Sdk::Facebook& facebook = Sdk::Facebook::Get();
  if (!facebook.IsInitialized()) co_await facebook.InitAsync();
  if (!facebook.IsInitialized()) throw InvalidOperationException("Failed to initialize Facebook SDK.");
  facebook.ActivateApp();
  initialized_ = true;
}

}  // namespace Vorne::Roz

/*
 * Checks the route to the active environment's host, so the coordinator's resources system must
 * have loaded its configuration before the first call.
 */
#include "frame/startup/network_system.h"

#include "frame/startup/game_coordinator.h"
#include "frame/startup/resources_system.h"
#include "platform/device/host.h"

namespace Vorne::Client {

bool NetworkSystem::IsReachable() {
  const MergeEditorData& configuration = GameCoordinator::Instance().resourcesSystem->MergeData();
  return reachable_ = Host::Get().CanReach(configuration.GetActiveEnvironment().host);
}

}  // namespace Vorne::Client

#pragma once

#include "platform/backend/backend_address.h"

namespace Vorne::Client {

// Registers "ResourceSystemData": the configuration record, the two atlases and the sound table.
void RegisterConfiguration();

// Replaces the host, port and server key of the registered configuration.
void ConfigureBackend(const Nakama::BackendAddress& address);

}  // namespace Vorne::Client

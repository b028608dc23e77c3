#pragma once

namespace Vorne::Client {

// Puts every built-in template, scene and data asset into the engine's Resources.
void RegisterContent();

}  // namespace Vorne::Client

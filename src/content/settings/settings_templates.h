#pragma once

namespace Vorne::Client {

// The change-name dialog and the sandbox's login sheet.
void RegisterSettings();

}  // namespace Vorne::Client

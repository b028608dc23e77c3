#pragma once

namespace Vorne::Client {

// The splash scene, the splash and loading screens, the loading overlay and the two generic dialogs.
void RegisterStartup();

}  // namespace Vorne::Client

#pragma once

namespace Vorne::Client {

// The main menu with its footer, and the wallet bar.
void RegisterMenu();

}  // namespace Vorne::Client

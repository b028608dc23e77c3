#pragma once

namespace Vorne::Client {

// "Scenes/GameScene", "Screens/GameplayScreen", "Overlays/FtueOverlay" and "Popups/DayCompletedPopup".
void RegisterDay();

}  // namespace Vorne::Client

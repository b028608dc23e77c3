#pragma once

// The pages of the main menu.
//
// Each builder gets a UI object that already fills the canvas and is named after the page's class. It adds
// the page's MainMenuScreenBasePanel to that object, and a backdrop that takes touches, so that a swipe
// anywhere reaches the pager. Lists in a page use ScrollRectNested.

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

// The footer covers this much of every page's bottom; the selected tab's icon rises about 50 above it.
inline constexpr float kFooterHeight = 220;
// The wallet bar covers this much of the top, wherever it is shown. Of the pages only home shows it.
inline constexpr float kWalletBarHeight = 170;

void BuildInventoryPanel(SceneObject& page);
void BuildLeaderboardPanel(SceneObject& page);
void BuildMainViewPanel(SceneObject& page);
void BuildTeamsPanel(SceneObject& page);
void BuildSettingsPanel(SceneObject& page);

}  // namespace Vorne::Client

#pragma once

#include "gameplay/day/order_panel_ui.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

// The top of the game scene: the header's bar, the restaurant, the customer with their order, and the
// counter.
OrderPanelUI& AddOrderPanel(SceneObject& scene);

// One of the two ways out of a day, at that side of the header.
Button& AddLeaveButton(SceneObject& header, std::string name, Vec2 side, SpriteRef icon, Color color);

}  // namespace Vorne::Client

#pragma once

#include "gameplay/day/order_panel_ui.h"

namespace Vorne::Client {

// The top of the game scene: the header's bar, the restaurant, the customer with their order, and the
// counter.
OrderPanelUI& AddOrderPanel(SceneObject& scene);

}  // namespace Vorne::Client

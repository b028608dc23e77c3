#pragma once

#include <array>

#include "content/models/mesh_builder.h"

namespace Vorne::Client::Solids {

// How an item is modelled and shown. A model may have any size, and shows its best side to -z and to the sky.
struct ItemDesign {
  Solid (*build)() = nullptr;
  // How far above the horizon the icon sees it from, and how far it is turned for that.
  float iconPitch = 40, iconYaw = 0;
  bool upright = false;
  // How far it leans back on the board, where a glass seen from straight above would be a mere circle.
  float lean = 0;
  // Makes up for a shape that looks smaller or larger than others of its width.
  float scale = 1;
};

// Levels 1 to 5.
using ItemLine = std::array<ItemDesign, 5>;

ItemLine SushiLine();
ItemLine SeafoodLine();
ItemLine NoodleLine();
ItemLine TeaLine();
ItemLine CoffeeLine();
ItemLine JuiceLine();
ItemLine BreadLine();
ItemLine CakeLine();
ItemLine SweetsLine();

}  // namespace Vorne::Client::Solids

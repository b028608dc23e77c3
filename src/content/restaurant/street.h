#pragma once

// What lies around a room.
#include "content/restaurant/room.h"

namespace Vorne::Client::Solids {

// Lawns, a pavement and the road in front, reaching past the picture's edges at every aspect.
Solid Street(Color foliage);

// Drawn flat, with x across the picture and z up it from the middle of the room's floor. Layers 2 to 5,
// between its clouds and its hills, are free for a skyline.
Solid PaintedSky(Color zenith, Color horizon);
Solid OnLayer(int layer, const Solid& flat);

}  // namespace Vorne::Client::Solids

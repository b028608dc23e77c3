#pragma once

// What lies around a room.
#include "content/restaurant/room.h"

namespace Vorne::Client::Solids {

// Lawns, a pavement and the road in front, reaching past the picture's edges at every aspect.
Solid Street(Color foliage);

// The sky is drawn flat, with x across the picture and z up it from the middle of the room's floor. Layers
// are numbered from the back; these two give the sky with its clouds, and the hills on layers above 5.
Solid PaintedSky(Color zenith, Color horizon);
Solid OnLayer(int layer, const Solid& flat);

}  // namespace Vorne::Client::Solids

#pragma once

// A room's floor spans -3 to 3 in x and z at y = 0. Its back wall, at z = 3, is on the left of the picture
// and its side wall, at x = 3, on the right; the other two are cut away.
#include <array>
#include <string_view>

#include "content/models/items/item_designs.h"

namespace Vorne::Client::Solids {

inline constexpr float kWallHeight = 3.7f;
inline constexpr float kStreetLevel = -0.36f;
// How the camera is turned.
inline constexpr Vec3 kRoomView{33, 41, 0};

// Furniture that pops in piece by piece.
using Pieces = std::vector<Solid>;

struct RoomDesign {
  // The bare room and its street.
  Solid (*shell)();
  // A flat picture behind it all; see PaintedSky.
  Solid (*sky)();
  std::array<Pieces (*)(), 8> steps;
};

RoomDesign JapaneseRestaurant();
RoomDesign CoffeeShop();

// Takes what was made for the back wall to the side wall.
Solid OnSideWall(const Solid& solid);
Solid OnBothWalls(const Solid& solid);
// Stands a flat thing up to face -z: its z becomes y.
Solid StoodUp(const Solid& flat);
// A box with soft edges that stands on y = 0.
Solid Block(Vec3 size, Color color, float radius = 0.04f);

// A plinth under floorboards, and two plastered walls.
Solid BareRoom(Color boards, Color plaster);
// A plank on the back wall, with its top at y = 0.
Solid Shelf(float length, Color color);
// An item of the board, standing on y = 0 at that width.
Solid Served(const ItemDesign& item, float width);
// Capitals one unit high, centred, facing -z. It knows the letters of the two signs.
Solid Lettering(std::string_view word, Color color);
// Asleep, curled up.
Solid Cat(Color fur);

}  // namespace Vorne::Client::Solids

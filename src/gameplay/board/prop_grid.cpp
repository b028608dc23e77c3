/*
 * Places each child once, at Start, by its index: with 5 columns and a space of 1, child 7 lands
 * at x 2, z -1.
 */
#include "gameplay/board/prop_grid.h"

#include "platform/scene/scene_object.h"

namespace Vorne::Client {

void PropGrid::Start() {
  if (column < 1) throw ArgumentException("A grid needs at least one column.");
  for (int i = 0; i < Object().ChildCount(); ++i)
    Object().Child(i).localPosition = {space * float(i % column), 1, -space * float(i / column)};
}

}  // namespace Vorne::Client

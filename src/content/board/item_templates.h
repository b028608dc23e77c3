#pragma once

#include "gameplay/board/merge_object.h"

namespace Vorne::Client {

// The 45 items: levels 1 to 4 merge with their own kind into the next, and level 5 with nothing.
ItemListSO ItemList();

}  // namespace Vorne::Client

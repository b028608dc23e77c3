#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Vorne::Testing {

// What a player sees of a day in progress: the items, the order panel and the boxes' badges. It reads the
// views, never the day's record. Positions are in screen pixels.
struct DaySight {
  struct BoardItem {
    int instanceId;
    std::string id;
    Vec2 position;
    // Neither in the air from its throw nor merging.
    bool inPlay;
  };
  struct Box {
    Vec2 position;
    // Nothing for a locked box.
    std::optional<int> count;
  };

  // Nothing outside the game scene.
  static std::optional<DaySight> Look();

  // The ids of the items, sorted.
  std::vector<std::string> ItemIds() const;
  const BoardItem* FindItem(int instanceId) const;

  std::vector<BoardItem> items;
  std::vector<Box> boxes;
  // The ids in the speech bubble.
  std::vector<std::string> wanted;
  int day = 0, orderNumber = 0, orderCount = 0;
  // What sending the order now would pay.
  int prize = 0, likes = 0;
  bool canSend = false;
};

// The first whole number in a text, as in "BUY ( 50 )"; 0 without one.
int NumberIn(const std::string& text);

}  // namespace Vorne::Testing

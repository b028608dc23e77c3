#pragma once

#include <string>

namespace Vorne::Client {

// One step of the tutorial.
struct FtueData {
  // Also the index of its view in the overlay.
  int index = 0;
  std::string title = {};
  bool showTapToContinue = false;
};

}  // namespace Vorne::Client

/*
 * Lets the game run for the settling time, saves the picture and prints its path.
 */
#include "tour.h"

#include <cstdio>

namespace Vorne::Testing {

void Tour::Shoot(const std::string& name, double settleSeconds) {
  Wait(settleSeconds);
  const std::string path = directory_ + "/" + name + ".png";
  SaveScreenshot(path);
  std::puts(path.c_str());
}

std::multimap<std::string, TourArea::Walk>& TourArea::All() {
  // Built on first use, so walks can register from any source file, whichever is initialized
  // first.
  static std::multimap<std::string, Walk> areas;
  return areas;
}

}  // namespace Vorne::Testing

#pragma once

#include "support/game_harness.h"

namespace Vorne::Testing {

// A drawn game, not yet launched, that saves what it shows.
class Tour final : public GameHarness {
 public:
  Tour(std::string directory, glm::ivec2 size)
      : GameHarness({.engine = Drawn(size)}), directory_(std::move(directory)) {}

  // Lets the animations settle, then saves <name>.png.
  void Shoot(const std::string& name, double settleSeconds = 0.6);

 private:
  std::string directory_;
};

// One walk through the game, with a new player and a new backend. Each source file declares its own:
//
//   const TourArea area("store", [](Tour& tour) { ... });
struct TourArea {
  using Walk = std::function<void(Tour&)>;

  TourArea(const char* name, Walk walk) { All().emplace(name, std::move(walk)); }

  // Several walks may share a name.
  static std::multimap<std::string, Walk>& All();
};

}  // namespace Vorne::Testing

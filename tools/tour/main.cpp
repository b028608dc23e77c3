/*
 * Runs the registered walks and saves their pictures in one folder. With --only, just the walks
 * under that name run.
 */
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/core/command_line.h"
#include "tour.h"

using namespace Vorne;
using namespace Vorne::Testing;

int main(int argc, char** argv) {
  std::string directory, only;
  glm::ivec2 size{1080, 2160};

  std::vector<std::string> areas;
  // The multimap is sorted by name, so equal names are neighbours and a look at the last one keeps
  // the list free of repeats.
  for (const auto& [name, walk] : TourArea::All())
    if (areas.empty() || areas.back() != name) areas.push_back(name);

  CommandLine commandLine("tour", "walk through the game and save a picture of every view");
  commandLine.AddText("DIR", "", "where the pictures go", directory);
  commandLine.Add("--only", "AREA", fmt::format("walk through one area alone: {}", fmt::join(areas, ", ")),
                  [&](const std::string& value) { return TourArea::All().contains(only = value); });
  commandLine.AddSize("--size", "the pictures' size (1080x2160)", size.x, size.y);
  commandLine.Parse(argc, argv);

  return commandLine.Run([&] {
    std::filesystem::create_directories(directory);
    for (const auto& [name, walk] : TourArea::All()) {
      if (!only.empty() && name != only) continue;
      // A new game for each walk, so nothing carries over.
      Tour tour(directory, size);
      walk(tour);
      for (const std::string& error : tour.log.TakeUnhandled()) throw HarnessException(name + ": " + error);
    }
    return 0;
  });
}

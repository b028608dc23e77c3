/*
 * Photographs the restaurants as they are built up, and a sheet of item icons that is put straight
 * into the scene without launching the game.
 */
#include "content/models/item_models.h"
#include "content/theme/surfaces.h"
#include "tour.h"

namespace Vorne::Testing {

using namespace Client;

namespace {

// Starts from the main view, and needs that many tasks to be open to the player.
void CompleteTasks(Tour& tour, int count) {
  for (int i = 0; i < count; ++i) {
    tour.Tap("MainViewPanel/Tasks");
    tour.Tap("TaskPopup/Build");
  }
}

const TourArea restaurant("restaurant", [](Tour& tour) {
  constexpr double kPopInSeconds = 2;
  tour.LaunchToMenu();
  CompleteTasks(tour, 3);
  tour.Tap("MainViewPanel/Tasks");
  tour.Shoot("TaskPopup", kPopInSeconds);
  tour.Tap("TaskPopup/Close");
  // With the three before, eight tasks finish the first restaurant. The ninth leads to the bare
  // coffee shop.
  CompleteTasks(tour, 5);
  tour.Shoot("JapaneseRestaurantArea", kPopInSeconds);
  CompleteTasks(tour, 1);
  tour.Shoot("BareCoffeeShopArea");
  CompleteTasks(tour, 8);
  tour.Shoot("CoffeeShopArea", kPopInSeconds);
});

// One line of items to a row.
const TourArea items("items", [](Tour& tour) {
  constexpr int kLevels = 5, kLines = 9;
  SceneObject& sheet = AddRect(World::Get().Scene(), "Items");
  AddBackdrop(sheet);
  int index = 0;
  for (const std::string& id : ItemIds()) {
    // The middle of the cell as a share of the sheet: index 7 is column 2, row 1, so (0.5, 0.17).
    // The next line flips y to put row 0 at the top.
    const Vec2 cell = (Vec2(index % kLevels, index / kLevels) + 0.5f) / Vec2(kLevels, kLines);
    AddIcon(sheet, id, Place::Around({cell.x, 1 - cell.y}, {0, 0}, Vec2(224)), ItemIcons().at(id));
    ++index;
  }
  tour.Shoot("Items");
});

}  // namespace

}  // namespace Vorne::Testing

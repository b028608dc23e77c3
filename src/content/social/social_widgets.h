#pragma once

#include "content/theme/controls.h"
// What the team and leaderboard views share beyond the theme.

namespace Vorne::Client {

// The band under a page's title, with one row of controls or with two.
inline constexpr float kBandHeight = 176, kTallBandHeight = kBandHeight + 150;
inline constexpr char kTeamUnreachable[] = "Your team can't be reached right now. We'll keep trying.";

// The band's first row. Each tab's object is named after its label, as "JoinTab".
std::vector<Button*> AddTabs(SceneObject& band, const std::vector<std::string>& labels);

struct SearchBar {
  SceneObject& object;
  InputField& field;
  Button& button;
};
// The band's second row.
SearchBar AddSearchBar(SceneObject& band, std::string placeholder);

// A list of plates that fills its parent from `top` down, and lets a sideways drag turn the page.
ScrollRect& AddPageList(SceneObject& parent, std::string name, float top);

// A row's whole look as one nine-sliced picture, which a view can swap and a long list draws in one layer.
SpriteRef PlateSprite(Color color);
// A flat, nine-sliced pill.
SpriteRef TagSprite(Color color);

// Makes a template's root a list row whose height includes the gap to the next. Answers its plate.
Image& DressAsPlate(SceneObject& row, float height, SpriteRef plate);

struct PlacardDef {
  // A drawing's name; without one, a group of customers.
  std::string picture = {};
  std::string title = {};
  std::string message = {};
  // Puts a padlock on the picture.
  bool locked = false;
  // Off within a view that is a card itself.
  bool onCard = true;
};

struct Placard {
  SceneObject& object;
  Text& message;
};

// A card with a picture and a few words, in the middle of its parent.
Placard AddPlacard(SceneObject& parent, std::string name, const PlacardDef& def);
// A turning ring in the middle of its parent.
SceneObject& AddSpinner(SceneObject& parent);
// Has the list show a spinner, `empty` or a failure for as long as it has no rows.
void AddListNotices(ScrollRect& list, const PlacardDef& empty);

// Lines up equally wide children across a strip.
SceneObject& AddStrip(SceneObject& parent, std::string name, const Placement& place, int columns,
                      float spacing = 18);

// Stacks a row's name and its subtitle, and centres a name that stands alone.
SceneObject& AddNameColumn(SceneObject& plate, Insets insets);
// A captioned figure at the right end of a row.
Text& AddScore(SceneObject& plate, std::string caption, float width);

}  // namespace Vorne::Client

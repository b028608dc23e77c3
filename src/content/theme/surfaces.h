#pragma once

// The widgets that only show something. Each adds a child to `parent` and answers what a view needs of it.

#include "content/theme/art.h"
#include "content/theme/theme.h"
#include "platform/ui/image.h"

namespace Vorne::Client {

Image& AddImage(SceneObject& parent, std::string name, const Placement& place, SpriteRef sprite = {},
                Color color = kWhite);
// Keeps its proportions.
Image& AddIcon(SceneObject& parent, std::string name, const Placement& place, SpriteRef sprite = {});
Text& AddText(SceneObject& parent, std::string name, const Placement& place, std::string text,
              const TextStyle& style = Theme::Line());
Image& AddRounded(SceneObject& parent, std::string name, const Placement& place, Color color,
                  int radius = 36);

// The chunky look of buttons, ribbons and rows: a gradient face over a darker lip.
struct SlabStyle {
  Color color = Theme::kPaper;
  int radius = 40;
  float lip = 12;
  // A bright band across the top, as on a toy.
  bool glossy = false;
};
// Dresses an existing rectangle, behind whatever is added later. Answers the face, whose object holds the
// content.
Image& DressAsSlab(SceneObject& object, const SlabStyle& style);

// A paper card with a rim and a soft shadow. Content goes into the returned object.
SceneObject& AddCard(SceneObject& parent, std::string name, const Placement& place,
                     Color color = Theme::kPaper);
// A sunken area within a card.
SceneObject& AddWell(SceneObject& parent, std::string name, const Placement& place,
                     Color color = Theme::kPanel);

// A title on a ribbon. The text's parent is the whole ribbon.
Text& AddRibbon(SceneObject& parent, const Placement& place, std::string title, Color color = Theme::kOrange);
// An icon and an amount. The text's parent is the whole pill.
Text& AddPillCounter(SceneObject& parent, std::string name, const Placement& place, SpriteRef icon);
// Answers the fill, whose fillAmount is the progress.
Image& AddProgressBar(SceneObject& parent, std::string name, const Placement& place,
                      Color color = Theme::kGreen);
// The title of a menu page, on a band across its top. A further band may continue it from that height on.
inline constexpr float kPageTitleHeight = 170;
Text& AddPageTitle(SceneObject& page, std::string title);
// A dark strip with a golden trim along its lower edge.
SceneObject& AddBand(SceneObject& parent, const Placement& place);
// Fills the parent with a gradient and a faint food pattern, and takes the touches that reach it.
SceneObject& AddBackdrop(SceneObject& parent, Color top = Color::Hex(0xFFE2AE),
                         Color bottom = Color::Hex(0xFFB877));

}  // namespace Vorne::Client

#pragma once

// The widgets that the player operates.

#include "content/theme/surfaces.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"

namespace Vorne::Client {

// Makes any UI object a button that shrinks a little while pressed, and clicks.
Button& MakePressable(SceneObject& object);

struct ButtonStyle {
  std::string label = {};
  Color color = Theme::kGreen;
  // Left of the label, or in the middle without one.
  SpriteRef icon = {};
  float textSize = 62;
};

struct LabelledButton {
  Button& button;
  Text& label;
};

LabelledButton AddButton(SceneObject& parent, std::string name, const Placement& place,
                         const ButtonStyle& style);
Button& AddRoundButton(SceneObject& parent, std::string name, const Placement& place, SpriteRef icon,
                       Color color = Theme::kBlue);
// Round and red, on the parent's top right corner. Its object is named "Close".
Button& AddCloseButton(SceneObject& parent, Vec2 offset = {-34, -34});

// The tab shows as active while the button's targetGraphic is enabled.
LabelledButton AddTab(SceneObject& parent, std::string name, const Placement& place, std::string label);

// The knob is the third child. It means on at x = +75 and off at x = -75, and the track's colour follows it.
inline constexpr Vec2 kSwitchSize{280, 130};
Button& AddSwitch(SceneObject& parent, std::string name, const Placement& place);

InputField& AddInput(SceneObject& parent, std::string name, const Placement& place, std::string placeholder,
                     bool multiline = false);

// Adds what a vertical list needs around a scroll view; its rows go under `content`.
void DressAsList(ScrollRect& scroll, float spacing, Insets padding);

template <std::derived_from<ScrollRect> Scroll = ScrollRect>
Scroll& AddScrollList(SceneObject& parent, std::string name, const Placement& place, float spacing = 18,
                      Insets padding = {36, 36, 24, 36}) {
  Scroll& scroll = AddRect(parent, std::move(name), place).template Add<Scroll>();
  DressAsList(scroll, spacing, padding);
  return scroll;
}

}  // namespace Vorne::Client

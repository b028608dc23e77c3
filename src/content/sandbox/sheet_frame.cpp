/*
 * Builds the common frame of the sandbox's sheets and returns the empty body for the caller to
 * fill.
 */
#include "content/sandbox/sheet_frame.h"

#include "content/theme/popup_frame.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

SceneObject& BuildSheetFrame(SceneObject& root, std::string title, float height) {
  constexpr float kHeading = 230, kFoot = 60;
  RectTransform::Of(root, Place::Fill());
  root.Add<Canvas>(SortingOrder::kSandboxSheet);
  root.Add<Selectable>();
  AddModalBackdrop(root);
  // The body's insets take off what is added here: a height of 560 makes a card of 850, and 850 -
  // 230 - 60 is 560 again.
  SceneObject& card = AddCard(root, "Card", Place::Bottom(50, kHeading + height + kFoot, 50));
  AddRibbon(card, Place::At(Anchor::kTop, {0, 60}, {460, 130}), "Sandbox", Theme::kBlue);
  AddText(card, "Heading", Place::Top(110, 100, 70), std::move(title), Theme::Line(68));
  return AddRect(card, "Body", Place::Fill({70, 70, kHeading, kFoot}));
}

}  // namespace Vorne::Client

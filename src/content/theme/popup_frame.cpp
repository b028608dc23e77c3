#include "content/theme/popup_frame.h"

#include "platform/ui/canvas.h"

namespace Vorne::Client {

Image& AddModalBackdrop(SceneObject& root) {
  constexpr float kFarBeyondTheScreen = 60000;
  Image& backdrop =
      AddImage(root, "Dim", Place::Center(Vec2(kFarBeyondTheScreen)), {}, Color::Hex(0x1B1410, 0.66f));
  backdrop.raycastTarget = true;
  backdrop.Object().Add<Selectable>();
  return backdrop;
}

PopupFrame BuildPopupFrame(SceneObject& root, const PopupFrameDef& def) {
  RectTransform::Of(root, Place::Fill());
  root.Add<Canvas>(def.sortingOrder);
  // On the root too, so that a press on the card selects the popup and stays away from the board.
  root.Add<Selectable>();
  AddModalBackdrop(root);
  SceneObject& card = AddCard(root, "Card", Place::Center(def.size));
  Text& title = AddRibbon(card, Place::Top(-66, 150, 190), def.title);
  return {card, title, AddCloseButton(card)};
}

}  // namespace Vorne::Client

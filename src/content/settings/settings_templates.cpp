/*
 * Builds two name-entry dialogs in code, one on a popup frame and one on a sheet frame. Both
 * builders lay out the visible pieces and add to the root the component that runs the dialog, then
 * hand it the input and buttons they made. RegisterSettings stores the builders under resource
 * paths, so it has to run before either path is looked up.
 */
#include "content/settings/settings_templates.h"

#include "content/sandbox/sheet_frame.h"
#include "content/theme/popup_frame.h"
#include "frame/menu/change_name_popup.h"
#include "platform/scene/resources.h"
#include "platform/sdk/local/local_facebook.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// The backend takes 128 bytes, which this many characters of any script stay within.
constexpr size_t kLongestName = 32;

void BuildChangeNamePopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.title = "Change Name", .size = {1040, 940}});
  // Added before the hat, on the same centre and larger (360 against 250), so that the rays show
  // around it.
  AddImage(frame.card, "Rays", Place::Around(Anchor::kTop, {0, -250}, Vec2(360)), Art("rays"), kGold);
  AddIcon(frame.card, "Hat", Place::Around(Anchor::kTop, {0, -250}, Vec2(250)), Art("chef_hat"));
  AddText(frame.card, "Question", Place::Top(400, 80, 70), "What shall we call you, chef?", Line(58));

  auto& popup = root.Add<ChangeNamePopup>();
  popup.closeButton = frame.close;
  popup.nameField = AddInput(frame.card, "Name", Place::Top(510, 140, 90), "Your new name");
  // At 4 bytes, the most UTF-8 uses for a character, 32 characters come to exactly 128.
  popup.nameField->characterLimit = kLongestName;
  popup.doneButton =
      AddButton(frame.card, "Done", Place::At(Anchor::kBottom, {0, 76}, {520, 160}), {.label = "Done"})
          .button;
}

void BuildLoginSheet(SceneObject& root) {
  SceneObject& body = BuildSheetFrame(root, "Log in", 560);
  AddIcon(body, "Friends", Place::At(Anchor::kTopLeft, {10, 0}, Vec2(170)), Art("friends"));
  // Stretched across the body but 210 narrower and shifted right by 105, so the left edge lies 210
  // in and the right edge is flush. The icon ends at 10 + 170 = 180.
  AddText(body, "Explanation", {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {105, 0}, {-210, 180}},
          "Any name will do: no real account is used. Everyone who logs in here becomes your friend.",
          Paragraph(44, Anchor::kLeft, kSoftInk));

  auto& sheet = root.Add<Sdk::LoginSheet>();
  sheet.nameField = AddInput(body, "Name", Place::Top(210, 140), "Name");
  sheet.nameField->characterLimit = kLongestName;
  constexpr Vec2 kButtonSize{485, 160};
  sheet.cancelButton = AddButton(body, "Cancel", Place::At(Anchor::kBottomLeft, {0, 10}, kButtonSize),
                                 {.label = "Cancel", .color = kRed})
                           .button;
  sheet.continueButton = AddButton(body, "Continue", Place::At(Anchor::kBottomRight, {0, 10}, kButtonSize),
                                   {.label = "Continue"})
                             .button;
}

}  // namespace

void RegisterSettings() {
  Resources::Get().Register<Template>("Popups/ChangeNamePopup", BuildChangeNamePopup);
  Resources::Get().Register<Template>("Sandbox/LoginSheet", BuildLoginSheet);
}

}  // namespace Vorne::Client

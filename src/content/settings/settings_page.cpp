/*
 * Builds the settings page from three cards stacked by fractions of the height: profile, switches
 * and buttons. BuildSettingsPanel adds the SettingsPanel component first and passes it to one
 * builder per card, which stores its controls in the panel's fields. Texts that depend on the
 * player or the app are created empty.
 */
#include "content/menu/pages.h"
#include "content/theme/controls.h"
#include "frame/menu/settings_panel.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// A band across its parent between two fractions of the height, counted from the top. The page is made of
// these, so that it fills a tall screen as well as a short one.
Placement Band(float from, float to, float gap = 0) {
  // Anchors count from the bottom, so the fractions are flipped: 0.28 to 0.65 becomes 0.35 to
  // 0.72. The gap is taken half from each end, which leaves one full gap between neighbouring
  // bands.
  return {{0, 1 - to}, {1, 1 - from}, Anchor::kCenter, {0, 0}, {0, -gap}};
}

// A card's inner area.
SceneObject& AddSection(SceneObject& body, std::string name, float from, float to) {
  return AddRect(AddCard(body, std::move(name), Band(from, to, 36)), "Inside", Place::Fill({50, 50, 36, 50}));
}

void BuildProfile(SettingsPanel& panel, SceneObject& section) {
  SceneObject& player = AddRect(section, "Player", Band(0, 0.56f));
  AddIcon(player, "Avatar", Place::At(Anchor::kLeft, {0, 6}, Vec2(210)), Art("chef_badge"));
  AddText(player, "Caption", Place::At(Anchor::kLeft, {240, 56}, {600, 56}), "Chef",
          Line(46, Anchor::kLeft, kSoftInk));
  panel.changeNameText =
      AddText(player, "Name", Place::At(Anchor::kLeft, {240, -18}, {630, 100}), "", Line(76, Anchor::kLeft));
  // Used for both round buttons; their parents are equally wide, so the two line up in a column.
  const Placement corner = Place::At(Anchor::kRight, {-20, 0}, Vec2(kSmallestButton));
  panel.changeNameButton = AddRoundButton(player, "ChangeName", corner, Art("pencil"), kGreen);

  SceneObject& well = AddWell(section, "Identity", Band(0.58f, 1));
  // Small enough for the widest id to stay on its line.
  panel.userID = AddText(well, "UserId", Place::Fill({26, 156, 8, 0}), "",
                         Paragraph(kSmallestText, Anchor::kLeft, kSoftInk));
  panel.userIDCopyButton = AddRoundButton(well, "CopyUserId", corner, Art("copy"));
}

Button& AddSwitchRow(SceneObject& section, int row, const std::string& label, const char* icon) {
  // Rows are thirds of the section, so row must be 0 to 2; a fourth switch needs a new divisor.
  // The label also names the objects, as in "SoundRow".
  SceneObject& well = AddWell(section, label + "Row", Band(float(row) / 3, float(row + 1) / 3, 14));
  AddIcon(well, "Icon", Place::At(Anchor::kLeft, {34, -2}, Vec2(124)), Art(icon));
  // The insets clear the icon, which ends at 158, and the switch on the right.
  AddText(well, "Label", Place::Fill({196, 340, 6, 0}), label, Line(64, Anchor::kLeft));
  return AddSwitch(well, label, Place::At(Anchor::kRight, {-20, -3}, kSwitchSize));
}

void BuildSwitches(SettingsPanel& panel, SceneObject& section) {
  panel.soundButton = AddSwitchRow(section, 0, "Sound", "sound");
  panel.musicButton = AddSwitchRow(section, 1, "Music", "music");
  panel.vibrationButton = AddSwitchRow(section, 2, "Vibration", "vibration");
}

void BuildButtons(SettingsPanel& panel, SceneObject& section) {
  // Spans its row between two fractions of the width.
  const auto add = [&](const char* name, int row, Vec2 span, ButtonStyle style) -> Button& {
    // The middle of the row, counted from the bottom: about 0.83, 0.5 and 0.17 for rows 0 to 2.
    const float y = 1 - (float(row) + 0.5f) / 3;
    // Both anchors have the same y, so the height is a fixed 156 while the width follows the span.
    // The 20 taken off it separates two halves in one row.
    const Placement place{{span.x, y}, {span.y, y}, Anchor::kCenter, {0, 0}, {-20, 156}};
    style.textSize = 54;
    return AddButton(section, name, place, style).button;
  };
  constexpr Vec2 kWhole{0, 1}, kLeftHalf{0, 0.5f}, kRightHalf{0.5f, 1};
  // The four account buttons all fill row 0, so showing more than one at a time would stack them
  // on the same spot.
  panel.connectFacebookButton =
      add("ConnectFacebook", 0, kWhole, {"Connect with Facebook", kBlue, Art("friends")});
  panel.unLinkFacebookButton = add("UnlinkFacebook", 0, kWhole, {"Unlink Facebook", kRed, Art("friends")});
  panel.connectApplebutton = add("ConnectApple", 0, kWhole, {"Sign in with Apple", kNavy});
  panel.unLinkAppleButton = add("UnlinkApple", 0, kWhole, {"Unlink Apple", kRed});
  panel.contactUsButton = add("ContactUs", 1, kLeftHalf, {"Contact Us", kGreen, Art("mail")});
  panel.rateAppButton = add("RateUs", 1, kRightHalf, {"Rate Us", kGreen, Art("star")});
  panel.policyButton = add("PrivacyPolicy", 2, kLeftHalf, {"Privacy Policy", kWood});
  panel.termsButton = add("TermsOfService", 2, kRightHalf, {"Terms of Service", kWood});
}

}  // namespace

void BuildSettingsPanel(SceneObject& page) {
  auto& panel = page.Add<SettingsPanel>();
  AddBackdrop(page);
  AddPageTitle(page, "SETTINGS");

  constexpr float kVersionHeight = 70;
  SceneObject& body =
      AddRect(page, "Body", Place::Fill({44, 44, kPageTitleHeight + 24, kFooterHeight + kVersionHeight}));
  // Each band starts where the one before ends; change a fraction in both places, or cards will
  // overlap or leave a hole.
  BuildProfile(panel, AddSection(body, "Profile", 0, 0.28f));
  BuildSwitches(panel, AddSection(body, "Switches", 0.28f, 0.65f));
  BuildButtons(panel, AddSection(body, "Buttons", 0.65f, 1));
  // Its box reaches 12 into the body, but the last card stops 18 short of the body's end, half its
  // gap, so the two don't touch.
  panel.versionText =
      AddText(page, "Version", Place::Bottom(kFooterHeight + 12, kVersionHeight), "", Line(44));
}

}  // namespace Vorne::Client

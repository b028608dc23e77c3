/*
 * Builds the form for founding a team: a logo and two settings chosen with arrow steppers, two
 * text inputs, and a button with a coin figure. The CreateTeamPanel component goes on the root
 * first, and its fields are filled as the controls are made. The form and the placard that can
 * stand in its place both start inactive, which leaves a spinner in view.
 */
#include "social/teams/create_team_panel.h"

#include "content/social/social_templates.h"
#include "content/social/social_widgets.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

constexpr float kMargin = 70;

// Only references to objects in the scene, for the caller to pass on to the panel.
struct Stepper {
  // Between the arrows.
  SceneObject& middle;
  Button &left, &right;
};

Stepper AddStepper(SceneObject& parent, std::string name, const Placement& place) {
  SceneObject& stepper = AddRect(parent, std::move(name), place);
  const Vec2 arrow(kSmallestButton);
  // The well keeps 150 clear on both sides for the arrows: a stepper 740 wide leaves 440 for its
  // value.
  return {AddWell(stepper, "Value", Place::Fill({150, 150, 0, 0})),
          AddRoundButton(stepper, "Previous", Place::At(Anchor::kLeft, {0, 0}, arrow), Art("arrow_left")),
          AddRoundButton(stepper, "Next", Place::At(Anchor::kRight, {0, 0}, arrow), Art("arrow_right"))};
}

void AddCaption(SceneObject& form, float top, std::string text) {
  // Set 14 further in than the input below it. A caption at 424 is 70 high and ends at 494, just
  // above the input at 500.
  AddText(form, "Caption", Place::Top(top, 70, kMargin + 14), std::move(text),
          Line(48, Anchor::kLeft, kSoftInk));
}

// A caption on the left and a stepper on the right.
Stepper AddSetting(SceneObject& form, std::string name, float top, std::string caption) {
  constexpr float kHeight = 150;
  AddText(form, "Caption", Place::At(Anchor::kTopLeft, {kMargin + 14, -top}, {250, kHeight}),
          std::move(caption), Paragraph(48, Anchor::kLeft, kSoftInk));
  // On the form's width of 1150 the stepper starts at 1150 - 70 - 740 = 340, and the caption ends
  // at 84 + 250 = 334. Widening either makes them overlap.
  return AddStepper(form, std::move(name), Place::At(Anchor::kTopRight, {-kMargin, -top}, {740, kHeight}));
}

}  // namespace

void BuildCreateTeamPanel(SceneObject& root) {
  RectTransform::Of(root, Place::Fill({.top = kBandHeight}));
  CreateTeamPanel& panel = root.Add<CreateTeamPanel>();

  panel.notAvailableHolder =
      AddPlacard(root, "NotAvailable",
                 {.title = "Found a team on day 5",
                  .message = "Until then, join one of the teams that other chefs have founded.",
                  .locked = true})
          .object.Rectangle();
  SceneObject& form = AddCard(root, "Form", Place::Center({1150, 1700}, {0, 16}));
  panel.holder = form.Rectangle();

  // Takes up 64 to 404 from the top of the card, with the first caption at 424. The rows below are
  // placed by hand in the same way, so a taller row means moving those after it.
  const Stepper logo = AddStepper(form, "Logo", Place::At(Anchor::kTop, {0, -64}, {660, 340}));
  panel.logoImage = AddIcon(logo.middle, "Image", Place::Fill(Insets::All(26)));
  panel.logoLeftButton = logo.left;
  panel.logoRightButton = logo.right;

  AddCaption(form, 424, "Team name");
  panel.nameInputField = AddInput(form, "Name", Place::Top(500, 140, kMargin), "Name your team");
  panel.nameInputField->characterLimit = 40;
  AddCaption(form, 664, "Description");
  panel.descriptionInputField = AddInput(form, "Description", Place::Top(740, 250, kMargin),
                                         "Tell other chefs about it (optional)", true);
  panel.descriptionInputField->characterLimit = 140;

  const Stepper type = AddSetting(form, "Type", 1036, "Team type");
  // The first text of both settings comes from the panel's own definitions, so the two cannot
  // drift apart.
  panel.teamTypeText = AddText(type.middle, "Text", Place::Fill({10, 10, 6, 0}),
                               CreateTeamPanel::TypeText(CreateTeamPanel::TeamType::Open), Line(46));
  panel.teamTypeLeftButton = type.left;
  panel.teamTypeRightButton = type.right;

  const Stepper level = AddSetting(form, "MinLevel", 1220, "Minimum level");
  panel.minLevel = AddText(level.middle, "Text", Place::Fill({10, 10, 6, 0}),
                           std::to_string(CreateTeamPanel::kFirstMinLevel), Line(72));
  panel.minLevelLeftButton = level.left;
  panel.minLevelRightButton = level.right;

  const LabelledButton create =
      AddButton(form, "CreateButton", Place::At(Anchor::kBottom, {0, 84}, {700, 180}),
                {.label = "0", .icon = Art("coin"), .textSize = 72});
  // The verb is a text of its own in the label's parent, moved to the front so that it comes
  // before the figure. The label then holds nothing but the figure, and can be rewritten alone.
  AddText(*create.label.Object().Parent(), "Verb", Place::Fill(), "Create", Outlined(72, kGreen))
      .Object()
      .SetSiblingIndex(0);
  panel.CreateButton = create.button;
  panel.createText = create.label;

  // Neither shows until the player's level is known.
  form.SetActive(false);
  panel.notAvailableHolder->Object().SetActive(false);
  SceneObject& spinner = AddSpinner(root);
  // Moved behind the form and the placard, which are drawn over it once active.
  spinner.SetSiblingIndex(0);
}

}  // namespace Vorne::Client

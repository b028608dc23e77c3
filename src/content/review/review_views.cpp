/*
 * Builds three review screens as templates: the question whether the player enjoys the game, the
 * feedback form, and the sandbox's star sheet. Each builder makes a frame, fills it with controls
 * and stores those in the fields of a component on the root. What the buttons do is left to these
 * components. RegisterReviewViews ties each builder to the path it is loaded by.
 */
#include "content/review/review_views.h"

#include "content/sandbox/sheet_frame.h"
#include "content/theme/popup_frame.h"
#include "frame/menu/rate_us_feedback_popup.h"
#include "frame/menu/rate_us_popup.h"
#include "platform/scene/resources.h"
#include "platform/sdk/local/local_store_review.h"

namespace Vorne::Client {

namespace {

// A beaming customer under an arc of five stars.
void AddHappyCustomer(SceneObject& card) {
  SceneObject& stage = AddWell(card, "Stage", Place::Top(130, 560, 70), Theme::Lighter(Theme::kBlue, 0.55f));
  AddIcon(stage, "Rays", Place::Center({540, 540}), Art("rays"));
  AddIcon(stage, "Customer", Place::At(Anchor::kBottom, {0, 0}, {340, 374}), Art("customers/0"));
  for (int step = -2; step <= 2; ++step) {
    // Stars shrink from the middle outwards: 128, 144, 160, 144, 128.
    const float size = 160 - 16 * std::abs(step);
    const float degrees = 27.f * step, angle = glm::radians(degrees);
    // Points on a circle of radius 370 around (0, -190), with the angle counted from straight up,
    // which is why the sine gives x. Step 0 lands on (0, 180) and step 2, at 54 degrees, on about
    // (299, 27).
    const Vec2 position = Vec2(0, -190) + 370.f * Vec2(std::sin(angle), std::cos(angle));
    Image& star = AddIcon(stage, "Star", Place::At(Anchor::kCenter, position, Vec2(size)), Art("star"));
    // Negative because a positive turn goes anticlockwise; stars on the right have to lean right
    // to point away from the circle's middle.
    star.Object().localRotation = Euler({0, 0, -degrees});
  }
}

void BuildRateUsPopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.title = "Rate Us", .size = {1040, 1220}});
  AddHappyCustomer(frame.card);
  AddText(frame.card, "Question", Place::Bottom(290, 200, 80), "Are you enjoying your restaurant, chef?",
          Theme::Paragraph(68));

  auto& popup = root.Add<RateUsPopup>();
  popup.closeButton = frame.close;
  // Each button is 430 wide and 235 off the middle, which leaves 40 between the two and 70 to the
  // card's sides.
  popup.negativeButton = AddButton(frame.card, "No", Place::At(Anchor::kBottom, {-235, 80}, {430, 170}),
                                   {.label = "Not really", .color = Theme::kBlue})
                             .button;
  popup.positiveButton = AddButton(frame.card, "Yes", Place::At(Anchor::kBottom, {235, 80}, {430, 170}),
                                   {.label = "Love it!", .icon = Art("like")})
                             .button;
}

void BuildRateUsFeedbackPopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.title = "Feedback", .size = {1040, 1160}});
  AddIcon(frame.card, "Hat", Place::At(Anchor::kTopLeft, {80, -130}, {210, 210}), Art("chef_hat"));
  AddText(frame.card, "Question", Place::At(Anchor::kTopLeft, {320, -130}, {640, 210}),
          "Sorry to hear that! What could we cook up better?", Theme::Paragraph(54, Anchor::kLeft));

  auto& popup = root.Add<RateUsFeedbackPopup>();
  popup.closeButton = frame.close;
  // Ends 860 below the card's top, 50 above the button.
  popup.inputText = AddInput(frame.card, "Feedback", Place::Top(370, 490, 70), "Tell us here...", true);
  popup.sendbutton = AddButton(frame.card, "Send", Place::At(Anchor::kBottom, {0, 80}, {520, 170}),
                               {.label = "Send", .icon = Art("mail")})
                         .button;
}

Button& AddStarButton(SceneObject& parent, int rating) {
  // Ratings 1 to 5 land at -370, -185, 0, 185 and 370, with 20 between stars. The 3 is the middle
  // rating, so another number of stars would sit off centre.
  const Placement place = Place::At(Anchor::kCenter, {(rating - 3) * 185, 0}, {165, 165});
  Image& unlit = AddIcon(parent, "Star" + std::to_string(rating), place, Art("star"));
  unlit.color = Theme::kInk.WithAlpha(0.22f);
  // The dim star takes the touches and stays visible by itself. The bright one lies over it as the
  // button's target graphic, so it can change without the dim one.
  unlit.raycastTarget = true;
  Button& button = MakePressable(unlit.Object());
  button.targetGraphic = AddIcon(unlit.Object(), "Lit", Place::Fill(), Art("star"));
  return button;
}

void BuildReviewSheet(SceneObject& root) {
  SceneObject& body = BuildSheetFrame(root, "Rate Plovaster", 560);
  AddText(body, "Note", Place::Top(0, 70, 0), "No app store sees this rating.",
          Theme::Line(46, Anchor::kCenter, Theme::kSoftInk));

  // Added before the stars because its array decides how many are made. Entry 0 holds the button
  // for rating 1.
  auto& sheet = root.Add<Sdk::ReviewSheet>();
  SceneObject& stars = AddWell(body, "Stars", Place::Top(100, 240, 0));
  for (int i = 0; i < int(sheet.stars.size()); ++i) sheet.stars[i] = AddStarButton(stars, i + 1);
  // Buttons fill the lowest 160 of the 560 high body, and the stars end at 340, so 60 stays free
  // between them.
  sheet.cancelButton = AddButton(body, "Cancel", Place::At(Anchor::kBottomLeft, {0, 0}, {480, 160}),
                                 {.label = "Not now", .color = Theme::kBlue})
                           .button;
  sheet.submitButton =
      AddButton(body, "Submit", Place::At(Anchor::kBottomRight, {0, 0}, {480, 160}), {.label = "Submit"})
          .button;
}

}  // namespace

void RegisterReviewViews() {
  Resources& resources = Resources::Get();
  resources.Register<Template>("Popups/RateUsPopup", BuildRateUsPopup);
  resources.Register<Template>("Popups/RateUsFeedbackPopup", BuildRateUsFeedbackPopup);
  resources.Register<Template>("Sandbox/ReviewSheet", BuildReviewSheet);
}

}  // namespace Vorne::Client

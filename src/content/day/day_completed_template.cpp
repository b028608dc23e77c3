/*
 * Builds the popup that closes a day: a star that bursts in over turning rays, a well each for
 * coins and likes, and the Continue and Watch Ad buttons below. The amounts start as empty texts,
 * and the popup component on the root gets references to them, to the frame's title and to both
 * buttons.
 */
#include "content/day/day_completed_template.h"

#include "content/theme/motion.h"
#include "content/theme/popup_frame.h"
#include "gameplay/day/day_completed_popup.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

// Every completed day earns one.
void AddStar(SceneObject& card) {
  SceneObject& prize = AddRect(card, "Star", Place::Around(Anchor::kTop, {0, -400}, {340, 340}));
  SceneObject& rays = AddImage(prize, "Rays", Place::Center({780, 780}), Art("rays"), kGold).Object();
  // Each loop adds a further -90 degrees to where the last one ended, so a full turn takes 4 * 6 =
  // 24 seconds. Linear easing keeps the speed even where the loops meet.
  TweenRotateBy(rays, {0, 0, -90}, 6).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Incremental);
  AddIcon(prize, "Confetti", Place::Center({900, 400}), Art("day/confetti"))
      .Object()
      .Add<Entrance>(Entrance::Def{.seconds = 0.8f, .scale = 0});
  AddIcon(prize, "Icon", Place::Fill(), Art("star"))
      .Object()
      .Add<Entrance>(Entrance::Def{.seconds = 0.6f, .scale = 0});
}

Text& AddEarning(SceneObject& card, const std::string& name, float x, SpriteRef icon) {
  // At 410 wide and centred on -222 and 222, the two wells leave a gap of 34 between them.
  SceneObject& well = AddWell(card, name, Place::At(Anchor::kTop, {x, -640}, {410, 190}));
  AddIcon(well, "Icon", Place::At(Anchor::kLeft, {30, -2}, {136, 136}), std::move(icon));
  return AddText(well, "Amount", Place::Fill({170, 24, 4, 0}), "", Line(92));
}

}  // namespace

void BuildDayCompletedPopup(SceneObject& root) {
  const PopupFrame frame = BuildPopupFrame(root, {.size = {1040, 1310}});
  // The only way on is to continue.
  frame.close.Object().SetActive(false);
  auto& popup = root.Add<Popups::DayCompletedPopup>();
  popup.dayText = frame.title;

  SceneObject& card = frame.card;
  AddStar(card);
  AddText(card, "Heading", Place::Top(112, 110, 60), "Completed!", Line(88));
  popup.coinsText = AddEarning(card, "Coins", -222, Art("coin"));
  popup.likesText = AddEarning(card, "Likes", 222, Art("like"));
  popup.continueButton =
      AddButton(card, "Continue", Place::Top(880, 180, 170), {.label = "Continue", .textSize = 78}).button;
  popup.watchAdButton = AddButton(card, "WatchAd", Place::Top(1094, 136, 260),
                                  {.label = "Watch Ad", .color = kBlue, .icon = Art("video"), .textSize = 52})
                            .button;
}

}  // namespace Vorne::Client

/*
 * Paints a shop scene into the given root and starts its endless tweens. The order of calls in
 * BuildShopFront is the layering from back to front: backdrop, title group, awning, and then the
 * guests with the counter over them. Flying and served dishes share the Dish table format and
 * AddDish, which returns the rectangle so that a caller can animate it.
 */
#include "content/startup/shop_front.h"

#include "content/models/item_models.h"
#include "content/theme/surfaces.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

constexpr float kCounterHeight = 540;
// The title keeps its share of the height on a taller phone.
constexpr Vec2 kTitleAnchor{0.5f, 0.67f};

// position is an offset from the anchor handed to AddDish, side is the edge of a square box, and
// tilt is the angle about z.
struct Dish {
  const char* id;
  Vec2 position;
  float side, tilt;
};

constexpr Dish kFlyingDishes[] = {
    {"R2C3L3", {-450, 400}, 240, 14}, {"R2A1L3", {460, 410}, 220, -12}, {"R2C1L3", {-390, -440}, 220, -10},
    {"R2C2L3", {390, -440}, 220, 10}, {"R2A2L1", {0, -450}, 190, 0},
};
constexpr Dish kServedDishes[] = {
    {"R2B1L5", {-400, -34}, 240, 0},
    {"R2A3L4", {0, -44}, 270, 0},
    {"R2C2L5", {400, -30}, 250, 0},
};

// Yoyo plays each tween forth and back, and the sine ease slows it at both ends, so the turn shows
// no jolt.
void Sway(Tween tween) { tween.SetLoops(Tween::kForever, LoopType::Yoyo).SetEase(Ease::InOutSine); }

// The icon is fetched with at, so an id missing from ItemIcons throws here.
RectTransform& AddDish(SceneObject& parent, Vec2 anchor, const Dish& dish) {
  SceneObject& object =
      AddIcon(parent, "Dish", Place::Around(anchor, dish.position, Vec2(dish.side)), ItemIcons().at(dish.id))
          .Object();
  object.localRotation = Euler({0, 0, dish.tilt});
  return object.Rectangle();
}

void AddTitle(SceneObject& root) {
  Image& rays = AddImage(root, "Rays", Place::Around(kTitleAnchor, {0, 0}, Vec2(2000)), Art("rays"),
                         kWhite.WithAlpha(0.7f));
  // Each loop continues from the angle the last one reached: 90 degrees in 12 seconds, a full turn
  // in 48. Linear easing keeps the joins between loops invisible.
  TweenRotateBy(rays.Object(), {0, 0, -90}, 12)
      .SetLoops(Tween::kForever, LoopType::Incremental)
      .SetEase(Ease::Linear);
  float seconds = 1.1f;
  // Each dish gets a longer swing than the one before, from 1.23 seconds for the first to 1.75 for
  // the fifth, so they drift out of step.
  for (const Dish& dish : kFlyingDishes)
    Sway(TweenAnchoredPosition(AddDish(root, kTitleAnchor, dish), dish.position + Vec2(0, 26),
                               seconds += 0.13f));
  Sway(TweenScale(
      AddIcon(root, "Logo", Place::Around(kTitleAnchor, {0, 30}, {1120, 672}), Art("logo")).Object(), 1.03f,
      1.4f));
}

void AddCounter(SceneObject& root, std::string caption) {
  constexpr float kTopHeight = 220;
  // The middle guest comes last to stand in front: the outer ones, 450 wide at 400 off centre,
  // overlap it by 50 units on each side. All of them start below kCounterHeight, at 516 or 534, so
  // the counter added next hides their lower edge.
  for (const auto& [guest, x] : {std::pair{"1", -400.f}, {"4", 400.f}, {"0", 0.f}})
    AddIcon(root, "Guest", Place::At(Anchor::kBottom, {x, kCounterHeight + (x == 0 ? -6 : -24)}, {450, 495}),
            Art(std::string("customers/") + guest));

  SceneObject& counter = AddRect(root, "Counter", Place::Bottom(0, kCounterHeight));
  // The front starts 110 units down, behind the middle of the 220 high top, which covers the seam.
  // Child(0) relies on AddBackdrop giving its first child an Image.
  AddBackdrop(AddRect(counter, "Front", Place::Fill({.top = kTopHeight / 2})), Darker(kNavy, 0.3f),
              Lighter(kNavy, 0.08f))
      .Child(0)
      .Get<Image>()
      ->color.a = 0.06f;
  SceneObject& top = AddRect(counter, "Top", Place::Top(0, kTopHeight, -60));
  DressAsSlab(top, {.color = kWood, .lip = 34});
  for (const Dish& dish : kServedDishes) AddDish(top, {0.5f, 0.9f}, dish);
  AddText(counter, "Caption", Place::Bottom(130, 110, 60), std::move(caption), Outlined(76, kNavy));
}

}  // namespace

void BuildShopFront(SceneObject& root, std::string caption) {
  RectTransform::Of(root, Place::Fill());
  AddBackdrop(root, Color::Hex(0x3DB9D8), Color::Hex(0xBDEFE6));
  AddTitle(root);
  AddImage(root, "Awning", Place::Top(0, 300), Art("awning"));
  AddCounter(root, std::move(caption));
}

}  // namespace Vorne::Client

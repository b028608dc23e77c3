/*
 * Builds the tutorial overlay as three steps, each with a dimmed screen around one lit hole, a
 * card of text and a hand that shows the gesture. AddStep makes the view and returns its step
 * component, which AddTappingHand or AddDraggingHand then gives an animator with the clips
 * "Enter", "Gesture" and "Exit". Holes and hands are placed by the measures of the board and the
 * HUD, so they follow changes there.
 */
#include "content/day/tutorial_template.h"

#include "content/board/board_layout.h"
#include "content/day/hud_layout.h"
#include "content/models/item_models.h"
#include "content/theme/popup_frame.h"
#include "frame/ui/cutout_mask_ui.h"
#include "gameplay/board/merge_area.h"
#include "gameplay/tutorial/ftue_overlay.h"
#include "gameplay/tutorial/ftue_steps.h"
#include "platform/device/screen.h"
#include "platform/tween/ease.h"

namespace Vorne::Client {

using namespace Theme;

namespace {

constexpr Vec2 kHandSize{200, 240};
// Within the drawing.
constexpr Vec2 kFingertip{0.36f, 0.97f};

// Where the tutorial's two items land.
constexpr Vec2 kLeftItem{-2, 2}, kRightItem{2, 2};

// How far `t` has come between two of its values.
float Between(float t, float from, float to) { return Ease::InOutSine(Clamp01((t - from) / (to - from))); }

// Dims the screen below `litTop` but for one hole, and takes the touches beside that.
void AddSpotlight(SceneObject& step, const Placement& hole, float litTop = 0) {
  constexpr int kRadius = 70;
  constexpr float kBeyondTheScreen = 8000;
  SceneObject& dimmed = AddRect(step, "Dimmed", Place::Fill({.top = litTop}));
  dimmed.Add<RectMask>();
  // Undoes the inset of its parent, so `hole` can be given in coordinates of the whole screen
  // while the parent's mask still cuts the dimming off at `litTop`.
  SceneObject& screen = AddRect(dimmed, "Screen", Place::Fill({.top = -litTop}));
  SceneObject& mask = AddRounded(screen, "Hole", hole, kWhite, kRadius).Object();
  mask.Add<Mask>();
  // Centred on the hole and not on the screen, so it must be far larger than the screen to reach
  // every edge.
  AddRect(mask, "Dim", Place::Center(Vec2(kBeyondTheScreen)))
      .Add<CutoutMaskUI>(SpriteRef(), Color::Hex(0x1B1410, 0.6f))
      .raycastTarget = true;
  // Reaches 10 units past the hole on each side. The radius grows by the same 10, which keeps the
  // ring equally wide around the corners.
  AddRect(mask, "Rim", Place::Fill(Insets::All(-10))).Add<CutoutMaskUI>(RoundedShape(kRadius + 10), kGold);
}

// A step's view, with its text on a card under the chef's hat.
template <class Step>
Step& AddStep(SceneObject& overlay, const std::string& name, const Placement& hole, float cardTop,
              float litTop = 0) {
  SceneObject& root = AddRect(overlay, name);
  root.Add<CanvasGroup>();
  // A step type needs the members `title` and `tapToContinueButton`, and must be a
  // PointingFtueStep to be given a hand.
  Step& step = root.Add<Step>();
  AddSpotlight(root, hole, litTop);

  SceneObject& card = AddCard(root, "Card", Place::Top(cardTop, 340, 70));
  AddIcon(card, "Hat", Place::Around(Anchor::kTop, {0, 30}, {190, 190}), Art("chef_hat"))
      .Object()
      .localRotation = Euler({0, 0, 8});
  step.title = AddText(card, "Title", Place::Fill({50, 50, 64, 40}), "", Paragraph(58));
  step.tapToContinueButton =
      AddButton(card, "TapToContinue", Place::Around(Anchor::kBottom, {0, -90}, {560, 140}),
                {.label = "Tap to continue"})
          .button;
  return step;
}

// A hand whose fingertip rests on the centre of `target`. From "Enter" on it repeats the gesture.
struct Hand {
  // Lives only while the hand is being built, so the clips capture handles, values and references
  // to scene parts, never the Hand itself.
  Hand(PointingFtueStep& step, Placement target) : root(AddRect(step.Object(), "Hand", target)) {
    fade = root.Add<CanvasGroup>();
    fade->alpha = 0;
    step.handAnimator = animator = root.Add<Animator>();
    animator->AddClip("Exit", {.seconds = 0.2f, .pose = [group = fade](float t) {
                                 // Fades from whatever alpha there is and never brightens. Leaving
                                 // at alpha 0.3, the hand stays at 0.3 until t is 0.7 and then
                                 // fades to 0.
                                 group->alpha = std::min(group->alpha, 1 - t);
                               }});
  }

  RectTransform& AddFinger(float degrees) const {
    // The fingertip is the pivot, so turning or scaling the hand leaves the tip where it is.
    SceneObject& finger =
        AddIcon(root, "Finger", {Anchor::kCenter, Anchor::kCenter, kFingertip, {0, 0}, kHandSize},
                Art("hand"))
            .Object();
    finger.localRotation = Euler({0, 0, degrees});
    return finger.Rectangle();
  }

  void Perform(float seconds, const std::function<void(float)>& gesture) const {
    // Holds the gesture's first pose while fading in, so "Gesture" starts without a jump. As that
    // clip follows itself, a gesture must end in the pose it began with.
    animator->AddClip("Enter", {.seconds = 0.2f,
                                .pose = [group = fade, gesture](float t) { gesture(0), group->alpha = t; },
                                .next = "Gesture"});
    animator->AddClip("Gesture", {.seconds = seconds, .pose = gesture, .next = "Gesture"});
  }

  SceneObject& root;
  Handle<CanvasGroup> fade;
  Handle<Animator> animator;
};

// The hand points along `degrees` from straight up, and pokes at a spot near the target's centre.
void AddTappingHand(PointingFtueStep& step, const Placement& target, Vec2 spot, float degrees) {
  const Hand hand(step, target);
  RectTransform& finger = hand.AddFinger(degrees);
  // Points from the fingertip back towards the wrist, 46 units long, so the poke runs along the
  // finger at any angle.
  const Vec2 back = Vec2(finger.Object().localRotation * -kUp) * 46.f;
  hand.Perform(0.9f, [&finger, spot, back](float t) {
    // Goes in until 0.4, rests until 0.5 and is back out at 1. At t = 0.2 it is 0.5, which puts
    // the tip 23 units from the spot at a scale of 0.95.
    const float press = Between(t, 0, 0.4f) - Between(t, 0.5f, 1);
    finger.SetAnchoredPosition(spot + back * (1 - press));
    finger.Object().localScale = Vec3(1 - 0.1f * press);
  });
}

// A carried item rides above the finger, so the hand ends below the partner with a ghost of the item on it.
void AddDraggingHand(PointingFtueStep& step) {
  const Hand hand(step, BoardLayout::Around(kLeftItem, {0, 0}));
  Image& ghost = AddIcon(hand.root, "Ghost", Place::Center({160, 160}), ItemIcons().at("R2A1L2"));
  RectTransform& finger = hand.AddFinger(12);
  const Vec2 way = (kRightItem - kLeftItem) * BoardLayout::kCanvasPerUnit;
  // The lift is given in screen pixels, and the hand moves in canvas units.
  const Vec2 lift(0, MergeArea::kDragLiftPixels * kCanvasWidth / Screen::kWidth);
  hand.Perform(2.2f, [&ghost, &finger, way, lift](float t) {
    // The order of the ranges tells the story: press by 0.18, drag from 0.22 to 0.66, let go by
    // 0.8, return from 0.82. The ghost's alpha follows the press, so it has vanished before the
    // hand goes back and no item seems to be carried home.
    const float press = Between(t, 0.05f, 0.18f) - Between(t, 0.72f, 0.8f);
    const float drag = Between(t, 0.22f, 0.66f) - Between(t, 0.82f, 1);
    finger.SetAnchoredPosition((way - lift) * drag);
    finger.Object().localScale = Vec3(1 - 0.14f * press);
    ghost.Rectangle().SetAnchoredPosition(way * drag);
    ghost.color.a = 0.75f * press;
  });
}

}  // namespace

void BuildFtueOverlay(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  root.Add<Canvas>(SortingOrder::kTutorial);
  root.Add<FtueOverlay>();

  const Placement box =
      BoardLayout::Around(BoardLayout::kSpawnBoxes[0],
                          (BoardLayout::kSpawnBoxSize + Vec2(0.4f, 0.24f)) * BoardLayout::kCanvasPerUnit);
  // The one step that passes a lit top: everything above the board's part of the screen stays
  // bright and open to touches. The box is both the hole and the hand's target.
  AddTappingHand(AddStep<FtueStep1>(root, "FtueStep1", box, 820, HudLayout::kHeight), box, {60, 50}, 140);

  AddDraggingHand(AddStep<FtueStep2>(root, "FtueStep2", BoardLayout::Around({0, 1.1f}, {860, 700}), 1800));

  // The hole spans x 372 to 1230 and y 414 to 586, which takes in the prize, the likes and the
  // send button, while the hand aims at the button alone.
  AddTappingHand(AddStep<FtueStep3>(root, "FtueStep3",
                                    HudLayout::At({372, HudLayout::kRewardRowY - 86}, {858, 172}), 900),
                 HudLayout::SendButton(), {0, -34}, 16);
}

}  // namespace Vorne::Client

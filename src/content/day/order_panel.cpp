/*
 * Builds the top of the game scene once, and supplies the functions that make its orders later.
 * AddOrderPanel lays out the header, restaurant, likes and combo timer, and gives OrderPanelUI
 * references to the parts that change. It also hands over BuildOrder as a function, and BuildOrder
 * does the same with BuildItemSlot, so no order or slot is made while the panel itself is built.
 */
#include "content/day/order_panel.h"

#include "content/day/hud_layout.h"
#include "content/theme/motion.h"
#include "content/theme/popup_frame.h"
#include "frame/startup/game_coordinator.h"
#include "gameplay/tutorial/ftue_system.h"
#include "platform/ui/canvas.h"

namespace Vorne::Client {

using namespace Theme;
using HudLayout::At;

namespace {

// The pictures are numbered from 0, so 6 means customers/0 to customers/5; a larger number needs
// pictures to match.
constexpr int kCustomers = 6;
constexpr float kSlotSide = 186;

// Greys out its button for as long as the tutorial lasts.
class OffDuringTutorial final : public Component {
  // While the tutorial lasts, each update overwrites `interactable`, so a value set elsewhere
  // doesn't hold until this component has switched itself off.
  void Update() override {
    const bool finished = GameCoordinator::Instance().FtueSystem()->IsFtueFinished();
    Object().Get<Button>()->interactable = finished;
    SetEnabled(!finished);
  }
};

void BuildItemSlot(SceneObject& root) {
  RectTransform::Of(root, Place::Center(Vec2(kSlotSide)));
  MakePressable(root);
  ItemUI& slot = root.Add<ItemUI>();
  // Fills the slot and is marked for touches, so the whole 186 by 186 square can be pressed and
  // not just the picture.
  AddRounded(root, "Plate", Place::Fill(), kPanel, 44).raycastTarget = true;
  slot.selectedBg = AddRounded(root, "Selected", Place::Fill(), kGold, 44).Object();
  slot.readyBg = AddRounded(root, "Ready", Place::Fill(), kGreen, 44).Object();
  AddRounded(*slot.readyBg, "Glow", Place::Fill(Insets::All(8)), Lighter(kGreen, 0.8f), 36).bottomColor =
      Lighter(kGreen, 0.45f);
  slot.icon = AddIcon(root, "Icon", Place::Fill(Insets::All(6)));
  SceneObject& check =
      AddRounded(root, "Check", Place::Around(Anchor::kBottomRight, {-22, 22}, {76, 76}), kWhite, 38)
          .Object();
  AddRounded(check, "Disc", Place::Fill(Insets::All(5)), kGreen, 33);
  AddIcon(check, "Mark", Place::Fill(Insets::All(14)), Art("check"));
  slot.checkMark = check;
  // Comes last, when the backgrounds, the icon and the check mark are all assigned.
  slot.resetUI();
}

// It grows with its slots, from its tail at the customer's mouth.
SceneObject& AddSpeechBubble(SceneObject& parent) {
  SceneObject& bubble =
      AddRect(parent, "Bubble",
              {Anchor::kTopLeft, Anchor::kTopLeft, Anchor::kLeft, {402, -304}, {0, kSlotSide + 48}});
  // The width follows the slots, and the pivot at the left makes it grow to the right. One slot
  // gives 22 + 186 + 22 = 230, three give 3 * 186 + 2 * 10 + 44 = 622. The height is the slot's
  // 186 plus the padding of 21 and 27.
  bubble.Add<LayoutGroup>(LayoutGroup::Def{.direction = LayoutGroup::Direction::Horizontal,
                                           .spacing = 10,
                                           .padding = {22, 22, 21, 27},
                                           .fitsContent = true});
  SceneObject& shape = AddRounded(bubble, "Outline", Place::Fill(), Color::Hex(0x6B3F22), 66).Object();
  // The outline is a child of the bubble like the slots are. Without this the layout would line it
  // up as one more slot and count it in the width.
  shape.Add<LayoutElement>().ignoreLayout = true;
  AddRounded(shape, "Paper", Place::Fill({6, 6, 6, 12}), Lighter(kPaper, 0.6f), 60);
  AddIcon(shape, "Tail", Place::At(Anchor::kLeft, {-52, -14}, {64, 80}), Art("day/bubble_tail"));
  bubble.Add<Entrance>(Entrance::Def{.seconds = 0.35f, .scale = 0.2f});
  return bubble;
}

SceneObject& AddSendButton(SceneObject& parent, OrderUI& order) {
  SceneObject& holder = AddRect(parent, "SendHolder", HudLayout::SendButton());
  SceneObject& glow =
      AddImage(holder, "Glow", Place::Fill(Insets::All(-44)), ShadowShape(56), Color::Hex(0xFFF7A8)).Object();
  // Only the glow pulses, which leaves the button's own scale to the press.
  TweenScale(glow, 1.14f, 0.55f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
  // Capturing the order by reference works because the button lies below the object that carries
  // the order.
  AddButton(holder, "Send", Place::Fill(), {.label = "SEND", .textSize = 76}).button.onClick.Add([&order] {
    order.onClick();
  });
  // Sits on the holder so that the glow and the button appear as one. The holder, not the button,
  // is also what gets switched on and off as `sendButton`.
  holder.Add<Entrance>(Entrance::Def{.scale = 0.3f});
  holder.SetActive(false);
  return holder;
}

void BuildOrder(SceneObject& root) {
  RectTransform::Of(root, Place::Fill());
  OrderUI& order = root.Add<OrderUI>();
  // The counter's edge cuts the customer off.
  SceneObject& behindCounter = AddRect(root, "BehindCounter", Place::Top(0, HudLayout::kCounterTop));
  behindCounter.Add<RectMask>();
  order.customerImage =
      AddIcon(behindCounter, "Customer", Place::At(Anchor::kBottomLeft, {0, -8}, {380, 418}));
  // The offset is the picture's width, so the customer starts just outside the mask's left edge
  // and slides in.
  order.customerImage->Object().Add<Entrance>(Entrance::Def{.seconds = 0.4f, .offset = {-380, 0}});
  order.container = AddSpeechBubble(root);
  order.orderItemPref = BuildItemSlot;
  order.prizeText =
      AddPillCounter(root, "Prize", At({392, HudLayout::kRewardRowY - 60}, {246, 120}), Art("coin"));
  order.sendButton = AddSendButton(root, order);
}

void AddHeaderBar(SceneObject& root, OrderPanelUI& panel) {
  Image& bar = AddImage(root, "Header", Place::Top(0, HudLayout::kHeaderHeight), {}, Lighter(kNavy, 0.12f));
  bar.bottomColor = kNavy;
  SceneObject& header = bar.Object();
  AddImage(header, "Edge", Place::Bottom(0, 7), {}, Darker(kNavy, 0.6f));
  panel.dayText = AddText(header, "Day", Place::Center({420, 120}, {-190, 2}), "", Outlined(84, kNavy));
  panel.orderCountText =
      AddPillCounter(header, "OrderCount", Place::Center({320, 120}, {220, 2}), Art("day/cloche"));
  AddLeaveButton(header, "Exit", Anchor::kRight, Art("footer/home"), kOrange).onClick.Add([&panel] {
    panel.onSettings();
  });
}

void AddComboTimer(SceneObject& root, OrderPanelUI& panel) {
  SceneObject& combo = AddRect(root, "Combo", At({24, 554}, {480, 88}));
  panel.comboProgressBar = AddProgressBar(combo, "Bar", Place::Fill({40, 0, 10, 10}), kOrange);
  AddIcon(combo, "Clock", Place::At(Anchor::kLeft, {-8, 0}, {88, 88}), Art("clock"));
  AddText(combo, "Label", Place::Fill({92, 100, 0, 2}), "COMBO", Outlined(46, kOrange));
  panel.comboProgressTime =
      AddText(combo, "Seconds", Place::At(Anchor::kRight, {-22, 1}, {76, 80}), "", Outlined(52, kOrange));
  combo.Add<Entrance>(Entrance::Def{.scale = 0.5f});
  combo.SetActive(false);
  panel.comboUI = combo;
}

}  // namespace

Button& AddLeaveButton(SceneObject& header, std::string name, Vec2 side, SpriteRef icon, Color color) {
  const Placement place = Place::At(side, {side == Anchor::kLeft ? 22 : -22, 2}, Vec2(kSmallestButton));
  Button& button = AddRoundButton(header, std::move(name), place, std::move(icon), color);
  // The component looks for a Button on its own object, so it must be added to the button and not
  // to the header.
  button.Object().Add<OffDuringTutorial>();
  return button;
}

OrderPanelUI& AddOrderPanel(SceneObject& scene) {
  SceneObject& root = AddRect(scene, "OrderPanelUI", Place::Top(0, HudLayout::kHeight));
  // One below the screens, so the gameplay screen's back button lies above this header's bar.
  root.Add<Canvas>(SortingOrder::kScreen - 1);
  OrderPanelUI& panel = root.Add<OrderPanelUI>();
  AddImage(root, "Restaurant", Place::Fill({.top = HudLayout::kHeaderHeight}), Art("day/restaurant"));
  AddHeaderBar(root, panel);

  panel.content = AddRect(root, "Content");
  panel.orderUIPref = BuildOrder;
  for (int customer = 0; customer < kCustomers; ++customer)
    panel.customerSprites.push_back(Art("customers/" + std::to_string(customer)));

  // The reward row is centred on y 500: the prize runs from x 392 to 638, the likes from 652 to
  // 868 and the send button from 892 to 1218. Changing one width means moving its neighbours.
  Text& likes =
      AddPillCounter(root, "Likes", At({652, HudLayout::kRewardRowY - 60}, {216, 120}), Art("like"));
  // The counter hands back the text inside the pill, so its parent is the pill itself, and LikeUI
  // goes there.
  panel.likePanel = likes.Object().Parent()->Add<LikeUI>();
  panel.likePanel->likeText = likes;
  AddComboTimer(root, panel);
  return panel;
}

}  // namespace Vorne::Client

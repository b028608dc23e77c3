/*
 * Drives the look of the tab bar. A tap only asks the main menu to scroll to a page; the tab
 * changes through SelectButton, a separate call, which undoes the old tab and then widens, lifts
 * and labels the new one. _currentIndex is empty until the first selection.
 */
#include "frame/menu/footer_view.h"

#include "frame/menu/main_menu_screen.h"
#include "frame/ui/safe_area.h"
#include "platform/core/strings.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace Vorne::Client {

namespace {

constexpr float kTweenSeconds = 0.35f;

Tween TweenWidth(SceneObject& tab, float width) {
  return TweenPreferredSize(*tab.Get<LayoutElement>(), {width, 0}, kTweenSeconds);
}

void PoseIcon(SceneObject& tab, float scale, float liftInHeights) {
  RectTransform& icon = tab.Child(0).Rectangle();
  Tweens::Get().Kill(icon.Object());
  TweenScale(icon.Object(), scale, kTweenSeconds);
  // The lift is a share of the icon's height: 0.25 raises one of 120 by 30, and 0 brings it back
  // down.
  TweenAnchoredPosition(icon, {icon.AnchoredPosition().x, icon.Size().y * liftInHeights}, kTweenSeconds);
}

void SetLabel(SceneObject& tab, std::string text) { tab.Child(1).Get<Text>()->SetText(std::move(text)); }

}  // namespace

void FooterView::OnEnable() {
  for (int i = 0; i < int(footerButtons.size()); ++i)
    WhileEnabled(footerButtons[i]->onClick, [this, i] { ShowPanel(i); });
}

Task<> FooterView::CoverUnsafeStrip() {
  co_await NextFrame();
  bg->SetOffsets({bg->OffsetMin().x, -Handle(Object().GetInParent<SafeArea>())->StripBelow()},
                 bg->OffsetMax());
}

void FooterView::ShowPanel(int btnIndex) { MainMenuScreen::ScrollCurrentScreenTo(PanelType(btnIndex)); }

Task<> FooterView::SelectButton(int btnIndex) {
  // The first selection comes before the tabs have been laid out.
  if (!_currentIndex) co_await WaitSeconds(0.01);
  if (_currentIndex) Deselect(*_currentIndex);
  _currentIndex = btnIndex;

  SceneObject& tab = Tab(btnIndex);
  // The tab moves as it widens, so the marker is sent after it once more.
  widening_ = TweenWidth(tab, kSelectedTabWidth).OnComplete([this, btnIndex] { MoveHighlightTo(btnIndex); });
  MoveHighlightTo(btnIndex);
  PoseIcon(tab, 1, 0.25f);
  SetLabel(tab, ToUpperAscii(tab.name));
}

void FooterView::Deselect(int index) {
  // Otherwise the old tab's completion would pull the marker back to it.
  widening_.Kill();
  PoseIcon(Tab(index), kRestingIconScale, 0);
  SetLabel(Tab(index), "");
  TweenWidth(Tab(index), kTabWidth);
}

void FooterView::MoveHighlightTo(int index) {
  // Positions must be current before they are compared. The way is added to wherever the marker
  // has got to, so a move broken off halfway carries on from there: marker at 100 and tab at 316
  // give 216.
  UpdateLayout();
  Tweens::Get().Kill(highlight->Object());
  const float way = Tab(index).Rectangle().LocalPosition().x - highlight->LocalPosition().x;
  TweenAnchoredPosition(*highlight, highlight->AnchoredPosition() + Vec2(way, 0), kTweenSeconds);
}

}  // namespace Vorne::Client

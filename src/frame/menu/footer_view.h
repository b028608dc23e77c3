#pragma once

#include "frame/ui/views.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace Vorne::Client {

// The main menu's five tabs. The selected one is wider, lifts its icon and shows its name.
class FooterView final : public BaseView {
 public:
  static constexpr float kTabWidth = 216, kSelectedTabWidth = 378;
  static constexpr float kRestingIconScale = 0.75f;

  // In page order. Each has a LayoutElement; its first child is its icon and its second its label.
  std::vector<Handle<Button>> footerButtons;
  // The marker behind the selected tab, and the background.
  Handle<RectTransform> highlight, bg;

  // A tap on a tab.
  void ShowPanel(int btnIndex);
  Task<> SelectButton(int btnIndex);

 private:
  void Awake() override { CoverUnsafeStrip(); }
  void OnEnable() override;

  Task<> CoverUnsafeStrip();
  SceneObject& Tab(int index) const { return footerButtons.at(index)->Object(); }
  void Deselect(int index);
  void MoveHighlightTo(int index);

  std::optional<int> _currentIndex;
  Tween widening_;
};

}  // namespace Vorne::Client

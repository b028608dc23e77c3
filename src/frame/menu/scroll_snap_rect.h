#pragma once

#include "platform/ui/scroll_rect.h"

namespace Vorne::Client {

class MainMenuScreen;

// The main menu's pager. It sits beside a horizontal scroll view whose content's children are the pages,
// snaps to one of them after every drag, and reports which of them has the focus.
class ScrollSnapRect final : public Component, public DragHandler {
 public:
  int startingPanel = 0;
  // A drag that is quicker and longer than these (seconds, canvas units) turns exactly one page.
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  // The share of the remaining way that a snap covers per second.
  float decelerationRate = 10;
  Handle<MainMenuScreen> mainMenuScreen;

  // Lays the pages out side by side, and stands on the starting one.
  void Setup();
  // Page indexes are clamped. SetPanel jumps and reports no focus; LerpToPanel snaps.
  void SetPanel(int panelIndex);
  void LerpToPanel(int panelIndex);
  // These three page the whole menu, its footer included.
  void NextPanel() { SetTargetForMainScreen(_currentPanel + 1); }
  void PreviousPanel() { SetTargetForMainScreen(_currentPanel - 1); }
  void SetTargetForMainScreen(int targetIndex);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Update() override;
  int Clamp(int panelIndex) const;
  int NearestPanel() const;
  void SetPanelSelection(int panelIndex);

  Handle<ScrollRect> _scrollRectComponent;
  Handle<RectTransform> _container;
  // Where the container stands to show each page.
  std::vector<Vec2> _panelPositions;
  int _fastSwipeThresholdMaxLimit = 0;
  // The page it stands on or snaps to, and the one last reported as focused.
  int _currentPanel = 0, _previousPageSelectionIndex = -1;
  bool _lerp = false, _dragging = false;
  // Of the drag's first step.
  double _timeStamp = 0;
  Vec2 _startPosition{0};
};

}  // namespace Vorne::Client

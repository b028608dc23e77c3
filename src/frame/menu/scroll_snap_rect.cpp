/*
 * Slides a row of equally wide pages until one of them stands in view. Setup computes a container
 * position for each page, and the other methods index that list, so it must run first and find at
 * least one child. A drag's end picks a page and goes through MainMenuScreen, which comes back to
 * LerpToPanel; Update then moves the container.
 */
#include "frame/menu/scroll_snap_rect.h"

#include <algorithm>
#include <utility>

#include "frame/menu/main_menu_screen.h"
#include "platform/core/clock.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

void ScrollSnapRect::Setup() {
  _scrollRectComponent = Object().Get<ScrollRect>();
  _container = _scrollRectComponent->content;
  _lerp = false;
  // No page has this index, so the first report after a setup goes out even for the same page.
  _previousPageSelectionIndex = -1;

  const int count = _container->Object().ChildCount();
  const int width = int(Object().Rectangle().Size().x), total = count * width;
  _fastSwipeThresholdMaxLimit = width;
  _container->SetSizeDelta(Vec2(total, 0));
  _panelPositions.clear();
  for (int i = 0; i < count; ++i) {
    // Positions count from the middle. Five pages 1000 wide give x from -2000 to 2000, and the
    // container takes the opposite, standing at 2000 to show page 0.
    const int x = width / 2 - total / 2 + i * width;
    _container->Object().Child(i).Rectangle().SetAnchoredPosition(Vec2(x, 0));
    _panelPositions.emplace_back(-x, 0);
  }
  SetPanel(startingPanel);
}

int ScrollSnapRect::Clamp(int panelIndex) const {
  return std::clamp(panelIndex, 0, int(_panelPositions.size()) - 1);
}

void ScrollSnapRect::SetPanel(int panelIndex) {
  _currentPanel = Clamp(panelIndex);
  _container->SetAnchoredPosition(_panelPositions[_currentPanel]);
}

void ScrollSnapRect::LerpToPanel(int panelIndex) {
  _currentPanel = Clamp(panelIndex);
  _lerp = true;
}

void ScrollSnapRect::SetTargetForMainScreen(int targetIndex) {
  MainMenuScreen::ScrollCurrentScreenTo(PanelType(Clamp(targetIndex)));
}

void ScrollSnapRect::Update() {
  if (!_lerp) return;
  const Vec2 target = _panelPositions[_currentPanel];
  // At a rate of 10, a frame of 0.02 seconds covers a fifth of the remaining way. The clamp keeps
  // a long frame from overshooting.
  Vec2 position =
      Lerp(_container->AnchoredPosition(), target, Clamp01(decelerationRate * World::Get().DeltaTime()));
  // Each step covers only a share of the way, so the last half unit is jumped.
  if (glm::distance(position, target) < 0.5f) {
    position = target;
    _lerp = false;
    _scrollRectComponent->velocity = Vec2(0);
  }
  _container->SetAnchoredPosition(position);
  SetPanelSelection(_currentPanel);
}

void ScrollSnapRect::OnBeginDrag(const PointerEvent&) { _lerp = _dragging = false; }

void ScrollSnapRect::OnDrag(const PointerEvent&) {
  // The first step only records when and where the drag began; later ones report the nearest page.
  if (std::exchange(_dragging, true)) return SetPanelSelection(NearestPanel());
  _timeStamp = Clock::Get().Seconds();
  _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(const PointerEvent&) {
  const float travel = _startPosition.x - _container->AnchoredPosition().x;
  // With pages 1000 wide, 150 units in 0.2 seconds turn a page although the old one is still
  // nearest. A slower drag settles on the nearest page.
  const bool fastSwipe = Clock::Get().Seconds() - _timeStamp < fastSwipeThresholdTime &&
                         std::abs(travel) > float(fastSwipeThresholdDistance) &&
                         std::abs(travel) < float(_fastSwipeThresholdMaxLimit);
  if (!fastSwipe)
    SetTargetForMainScreen(NearestPanel());
  else if (travel > 0)
    NextPanel();
  else
    PreviousPanel();
  _dragging = false;
}

int ScrollSnapRect::NearestPanel() const {
  const auto distance = [position = _container->AnchoredPosition()](Vec2 page) {
    return glm::distance(page, position);
  };
  return int(std::ranges::min_element(_panelPositions, {}, distance) - _panelPositions.begin());
}

void ScrollSnapRect::SetPanelSelection(int panelIndex) {
  if (std::exchange(_previousPageSelectionIndex, panelIndex) != panelIndex)
    mainMenuScreen->OnPanelFocused(PanelType(panelIndex));
}

}  // namespace Vorne::Client

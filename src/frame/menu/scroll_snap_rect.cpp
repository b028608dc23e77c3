#include "frame/menu/scroll_snap_rect.h"

#include <algorithm>
#include <utility>

#include "frame/menu/main_menu_screen.h"
#include "platform/core/clock.h"
#include "platform/scene/world.h"

namespace Vorne::Client {

void ScrollSnapRect::Setup() {
  scrollRect_ = Object().Get<ScrollRect>();
  container_ = scrollRect_->content;
  lerp_ = false;
  previousPageSelectionIndex_ = -1;

  const int count = container_->Object().ChildCount();
  const int width = int(Object().Rectangle().Size().x), total = count * width;
  fastSwipeThresholdMaxLimit_ = width;
  container_->SetSizeDelta(Vec2(total, 0));
  panelPositions_.clear();
  for (int i = 0; i < count; ++i) {
    const int x = width / 2 - total / 2 + i * width;
    container_->Object().Child(i).Rectangle().SetAnchoredPosition(Vec2(x, 0));
    panelPositions_.emplace_back(-x, 0);
  }
  SetPanel(startingPanel);
}

int ScrollSnapRect::Clamp(int panelIndex) const {
  return std::clamp(panelIndex, 0, int(panelPositions_.size()) - 1);
}

void ScrollSnapRect::SetPanel(int panelIndex) {
  currentPanel_ = Clamp(panelIndex);
  container_->SetAnchoredPosition(panelPositions_[currentPanel_]);
}

void ScrollSnapRect::LerpToPanel(int panelIndex) {
  currentPanel_ = Clamp(panelIndex);
  lerp_ = true;
}

void ScrollSnapRect::SetTargetForMainScreen(int targetIndex) {
  MainMenuScreen::ScrollCurrentScreenTo(PanelType(Clamp(targetIndex)));
}

void ScrollSnapRect::Update() {
  if (!lerp_) return;
  const Vec2 target = panelPositions_[currentPanel_];
  Vec2 position =
      Lerp(container_->AnchoredPosition(), target, Clamp01(decelerationRate * World::Get().DeltaTime()));
  if (glm::distance(position, target) < 0.5f) {
    position = target;
    lerp_ = false;
    scrollRect_->velocity = Vec2(0);
  }
  container_->SetAnchoredPosition(position);
  SetPanelSelection(currentPanel_);
}

void ScrollSnapRect::OnBeginDrag(const PointerEvent&) { lerp_ = dragging_ = false; }

void ScrollSnapRect::OnDrag(const PointerEvent&) {
  if (std::exchange(dragging_, true)) return SetPanelSelection(NearestPanel());
  timeStamp_ = Clock::Get().Seconds();
  startPosition_ = container_->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(const PointerEvent&) {
  const float travel = startPosition_.x - container_->AnchoredPosition().x;
  const bool fastSwipe = Clock::Get().Seconds() - timeStamp_ < fastSwipeThresholdTime &&
                         std::abs(travel) > float(fastSwipeThresholdDistance) &&
                         std::abs(travel) < float(fastSwipeThresholdMaxLimit_);
  if (!fastSwipe)
    SetTargetForMainScreen(NearestPanel());
  else if (travel > 0)
    NextPanel();
  else
    PreviousPanel();
  dragging_ = false;
}

int ScrollSnapRect::NearestPanel() const {
  const auto distance = [position = container_->AnchoredPosition()](Vec2 page) {
    return glm::distance(page, position);
  };
  return int(std::ranges::min_element(panelPositions_, {}, distance) - panelPositions_.begin());
}

void ScrollSnapRect::SetPanelSelection(int panelIndex) {
  if (std::exchange(previousPageSelectionIndex_, panelIndex) != panelIndex)
    mainMenuScreen->OnPanelFocused(PanelType(panelIndex));
}

}  // namespace Vorne::Client

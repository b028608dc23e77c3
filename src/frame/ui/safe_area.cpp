/*
 * Fits a rectangle to the screen's safe area through its anchors, and reports the strips left
 * above and below in canvas units.
 */
#include "frame/ui/safe_area.h"

#include "platform/device/screen.h"

namespace Vorne::Client {

void SafeArea::Awake() {
  RectTransform* rect = Object().TryRectangle();
  if (!rect) return;
  const Vec2 min = Screen::Get().SafeArea().Min() / Screen::Get().Size();
  const Vec2 max = Screen::Get().SafeArea().Max() / Screen::Get().Size();
  // The side insets apply in full, the vertical ones scaled: with max.y at 0.9, a multiplier of
  // 0.5 puts the top anchor at 0.95.
  rect->SetAnchors({min.x, multiplier * min.y}, {max.x, 1 - multiplier * (1 - max.y)});
}

float SafeArea::StripAbove() const {
  return (1 - Object().Rectangle().GetPlacement().anchorMax.y) * RectTransform::CanvasSize().y;
}

float SafeArea::StripBelow() const {
  return Object().Rectangle().GetPlacement().anchorMin.y * RectTransform::CanvasSize().y;
}

}  // namespace Vorne::Client

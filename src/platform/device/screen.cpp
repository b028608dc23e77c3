/*
 * Fits the tall screen into a window and centres it there.
 */
#include "platform/device/screen.h"

namespace Vorne {

void Screen::FitTo(glm::ivec2 windowPixels) {
  const Vec2 window = glm::max(Vec2(windowPixels), Vec2(2));
  // A window of 1920 by 1080 clamps to 2, giving 540 by 1080 pixels with the corner at (690, 0).
  const float tallness = glm::clamp(window.y / window.x, kShortest, kTallest);
  const float width = glm::min(window.x, window.y / tallness);
  const Vec2 size = glm::round(Vec2(width, width * tallness));
  const Vec2 corner = glm::floor((window - size) / 2.f);
  height_ = glm::round(kWidth * tallness);
  viewport_ = Rect::FromCorners(corner, corner + size);
}

}  // namespace Vorne

#pragma once

#include "platform/core/ambient.h"
#include "platform/core/math.h"

namespace Vorne {

// The phone's display: always 1080 pixels wide with its origin at the bottom left, whatever the window's
// size.
class Screen final : public Ambient<Screen> {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kShortest = 18.f / 9, kTallest = 21.f / 9;

  // The aspect follows the window between 9:18 and 9:21 and is letterboxed beyond.
  void FitTo(glm::ivec2 windowPixels);

  Vec2 Size() const { return {kWidth, height_}; }
  float Aspect() const { return kWidth / height_; }
  Rect SafeArea() const { return {0, bottomInset, kWidth, height_ - bottomInset - topInset}; }

  // Where the screen lies in the window, in the window's real pixels.
  Rect Viewport() const { return viewport_; }
  // Real pixels per screen pixel.
  float PixelScale() const { return viewport_.width / kWidth; }

  // A desktop has no notch, so these stay 0 there.
  float topInset = 0, bottomInset = 0;
  int targetFrameRate = 60;

 private:
  float height_ = kWidth * kShortest;
  Rect viewport_{0, 0, kWidth, height_};
};

}  // namespace Vorne

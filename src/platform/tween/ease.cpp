/*
 * Computes the easing curves that take more than a line of plain arithmetic, and builds authored
 * ones from keys.
 */
#include "platform/tween/ease.h"

namespace Vorne::Ease {

float InOutSine(float t) { return (1 - std::cos(kPi * t)) / 2; }
float InOutQuart(float t) { return t < 0.5f ? 8 * std::pow(t, 4.f) : 1 - 8 * std::pow(1 - t, 4.f); }

float OutBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  const float u = t - 1;
  // At t = 0, u is -1 and the terms cancel to 0; later the result passes 1 before settling there.
  return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
}

// Needs at least one key. Before the first key the first value holds, after the last key the last.
EaseFunction Curve(std::vector<Vec2> keys) {
  return [keys = std::move(keys)](float t) {
    for (size_t i = 1; i < keys.size(); ++i)
      if (t < keys[i].x) return Lerp(keys[i - 1].y, keys[i].y, glm::smoothstep(keys[i - 1].x, keys[i].x, t));
    return keys.back().y;
  };
}

}  // namespace Vorne::Ease

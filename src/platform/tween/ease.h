#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace Vorne {

// Maps linear progress from 0 to 1 onto eased progress.
using EaseFunction = std::function<float(float)>;

namespace Ease {

inline float Linear(float t) { return t; }
// With no flashes asked for, this ease is linear.
inline float Flash(float t) { return t; }
inline float OutQuad(float t) { return t * (2 - t); }
float InOutSine(float t);
float InOutQuart(float t);
float OutBack(float t);

// An authored curve: a smooth line through (time, value) keys in order of time.
EaseFunction Curve(std::vector<Vec2> keys);

}  // namespace Ease

}  // namespace Vorne

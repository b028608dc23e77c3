/*
 * Makes tweens for common UI properties; each starts from the value the property has at the time
 * of the call, and the caller receives the tween.
 */
#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"

namespace Vorne {

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFade(CanvasGroup& group, float to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);
Tween TweenPreferredSize(LayoutElement& element, Vec2 to, float seconds);

}  // namespace Vorne

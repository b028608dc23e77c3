/*
 * Builds tweens that move one property of a UI component from its present value to a target. Plain
 * fields go through TweenField; properties behind a getter and setter have their own lambda.
 */
#include "platform/ui/ui_tweens.h"

namespace Vorne {

namespace {

template <class T>
Tween TweenField(const Component& owner, T& field, T to, float seconds) {
  // The start value is copied now, when the tween is made, not at its first step. The field is
  // held by reference and must still exist at each step.
  return {owner.Object(), seconds, [&field, from = field, to](float t) { field = Lerp(from, to, t); }};
}

}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
  return {rect.Object(), seconds, [&rect, from = rect.AnchoredPosition(), to](float t) {
            rect.SetAnchoredPosition(Lerp(from, to, t));
          }};
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
  return TweenField(graphic, graphic.color, to, seconds);
}
Tween TweenFade(CanvasGroup& group, float to, float seconds) {
  return TweenField(group, group.alpha, to, seconds);
}
Tween TweenFill(Image& image, float to, float seconds) {
  return TweenField(image, image.fillAmount, to, seconds);
}

Tween TweenPreferredSize(LayoutElement& element, Vec2 to, float seconds) {
  return {element.Object(), seconds, [&element, from = element.PreferredSize(), to](float t) {
            element.SetPreferredSize(Lerp(from, to, t));
          }};
}

}  // namespace Vorne

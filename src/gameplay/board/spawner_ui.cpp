/*
 * Shows a count, or the refill button once the count is zero or less. After a refill the number
 * climbs by one per step, each step starting the next when its tween completes. Until the climb is
 * over, setCount only moves its target and leaves the text alone.
 */
#include "gameplay/board/spawner_ui.h"

#include <utility>

#include "platform/tween/tween.h"

namespace Vorne::Client {

void SpawnerUI::setCount(int count) {
  if (isInRefillSequence)
    targetCount = count;
  else
    countText->SetText(std::to_string(count));
  countContainer->SetActive(count > 0);
  refillButton->SetActive(count <= 0);
}

void SpawnerUI::refill(int count) {
  refillButton->SetActive(false);
  countContainer->SetActive(true);
  targetCount = count;
  currentCount = 0;
  countText->SetText("0");
  // A climb already under way goes on from the zero set above; starting another would run two
  // chains on one counter.
  if (std::exchange(isInRefillSequence, true)) return;
  TweenScale(*countContainer, {1.2f, 1.2f, 1}, 0.05f).OnComplete([this] { CountUp(); });
}

// With a target of 3 it writes 1, 2 and 3, and the fourth call shrinks the container back and ends
// the sequence.
void SpawnerUI::CountUp() {
  if (currentCount >= targetCount) {
    TweenScale(*countContainer, 1, 0.15f).OnComplete([this] {
      isInRefillSequence = false;
      // A use may have been spent since the last step.
      countText->SetText(std::to_string(targetCount));
    });
    return;
  }
  countText->SetText(std::to_string(++currentCount));
  RectTransform& rect = countText->Rectangle();
  // Each offset is added to the position at the step's start, so the offsets do not pile up.
  TweenShake(
      rect.Object(), {.seconds = 0.03f, .strength = {0, 2, 0}, .randomness = 0, .fadeOut = false},
      [&rect, rest = rect.AnchoredPosition()](Vec3 offset) { rect.SetAnchoredPosition(rest + Vec2(offset)); })
      .OnComplete([this] { CountUp(); });
}

void SpawnerUI::disable() {
  countContainer->SetActive(false);
  refillButton->SetActive(false);
}

}  // namespace Vorne::Client
